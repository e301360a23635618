#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Sends a first start to the country screen and later starts to the main menu.
class Splash : public eng::Behaviour {
 public:
  eng::ObjectRef LoadingObj;

  void Start() override { LoadNextScene(); }
  void LoadNextScene();
  eng::Routine Load_MainMenuScene();
  eng::Routine Load_CountrySelectionScene();

  static void Describe(eng::TypeBuilder<Splash>& t);

 private:
  void SetTarget(const char* scene);
};

}  // namespace game
