#include "game/shell/LoadingScene.h"

namespace game {

void LoadingScene::Describe(eng::TypeBuilder<LoadingScene>& t) {
  t.Field("SceneName", &LoadingScene::SceneName)
      .Handler("LoadScene", &LoadingScene::LoadScene)
      .StaticReset(&LoadingScene::ResetStatics);
}

void LoadingScene::Awake() {
  if (!instance)
    instance = this;
  else if (instance != this)
    world().Destroy(gameObject());
  world().DontDestroyOnLoad(gameObject());
}

void LoadingScene::OnDestroy() {
  if (instance == this) instance = nullptr;
}

eng::Routine LoadingScene::loadscen() {
  co_await eng::WaitForSeconds{4.1f};
  world().LoadScene(SceneName);
}

}  // namespace game
