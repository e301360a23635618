#pragma once
#include <string>

#include "engine/run/Behaviour.h"

namespace game {

// A fixed stop: waits 4.1 seconds, then loads its scene. One copy survives.
class LoadingScene : public eng::Behaviour {
 public:
  static inline eng::Ref<LoadingScene> instance;
  std::string SceneName;

  void Awake() override;
  void Start() override { StartCoroutine(loadscen()); }
  void LoadScene() { StartCoroutine(loadscen()); }
  eng::Routine loadscen();

  static void Describe(eng::TypeBuilder<LoadingScene>& t);
};

// Loads its scene at once; bound to a button.
class LoadScene : public eng::Behaviour {
 public:
  std::string sceneName;
  void Load() { world().LoadScene(sceneName); }
  static void Describe(eng::TypeBuilder<LoadScene>& t) {
    t.Field("sceneName", &LoadScene::sceneName).Handler("Load", &LoadScene::Load);
  }
};

}  // namespace game
