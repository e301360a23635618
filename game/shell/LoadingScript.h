#pragma once
#include <string>

#include "engine/run/Behaviour.h"

namespace eng {
class UIImage;
}

namespace game {

// The loading overlay every scene holds: fills its bar, then loads the target
// scene (or shows another object when there is no target).
class LoadingScript : public eng::Behaviour {
 public:
  eng::Ref<eng::UIImage> LoadingBar;
  float speed = 0.1f;
  std::string LoadNextScene;
  eng::ObjectRef Active_NextObject;
  bool isSceneload = false;
  int num = 0;

  void OnEnable() override;
  void Update() override;
  void Coin() {}

  static void Describe(eng::TypeBuilder<LoadingScript>& t);

 private:
  void Finish();
  bool loadAsked_ = false;  // still here a frame after asking: the scene could not load
};

}  // namespace game
