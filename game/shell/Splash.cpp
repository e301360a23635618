/*
 * Picks the scene that follows the splash from a stored setting, then hands its name to the
 * loading overlay through a coroutine.
 */
#include "game/shell/Splash.h"

#include "engine/io/Settings.h"
#include "game/GameNames.h"
#include "game/shell/LoadingScript.h"

namespace game {

void Splash::Describe(eng::TypeBuilder<Splash>& t) {
  t.Field("LoadingObj", &Splash::LoadingObj).Handler("LoadNextScene", &Splash::LoadNextScene);
}

void Splash::LoadNextScene() {
  // Exactly 1 means the main menu; any other stored value, such as 0, leads to country selection.
  if (world().settings().GetInt(key::kCountrySelectedPanel) == 1)
    StartCoroutine(Load_MainMenuScene());
  else
    StartCoroutine(Load_CountrySelectionScene());
}

// The overlay is already filling since the scene opened; it only needs its target.
void Splash::SetTarget(const char* scene) {
  // Without an overlay object the choice is dropped.
  if (!LoadingObj) return;
  if (auto* overlay = eng::ComponentOf<LoadingScript>(LoadingObj.get())) overlay->LoadNextScene = scene;
}

eng::Routine Splash::Load_MainMenuScene() {
  co_await eng::WaitForSeconds{0};
  SetTarget(scene::kMainMenu);
}

eng::Routine Splash::Load_CountrySelectionScene() {
  co_await eng::WaitForSeconds{0};
  SetTarget(scene::kCountrySelection);
}

}  // namespace game
