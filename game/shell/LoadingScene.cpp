/*
 * Keeps one surviving copy and, 4.1 seconds after a routine starts, loads whatever scene SceneName
 * holds at that moment.
 */
#include "game/shell/LoadingScene.h"

namespace game {

void LoadingScene::Describe(eng::TypeBuilder<LoadingScene>& t) {
  t.Field("SceneName", &LoadingScene::SceneName)
      .Handler("LoadScene", &LoadingScene::LoadScene)
      .Statics(&LoadingScene::instance);
}

void LoadingScene::Awake() {
  SurviveAsFirstCopy(instance);
}

eng::Routine LoadingScene::loadscen() {
  co_await eng::WaitForSeconds{4.1f};
  world().LoadScene(SceneName);
}

}  // namespace game
