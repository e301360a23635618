/*
 * Drives the main menu: it shows the stored country's flag, keeps the title moving and leads on to
 * other scenes through a loading overlay. Start draws the flag, begins the first title pulse and
 * launches an endless coroutine that alternates a rotation with further pulses. The buttons only
 * switch the overlay on and give it a scene name; LoadingScript does the loading.
 */
#include "game/shell/MainMenuControl.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/Text.h"
#include "game/GameNames.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

void MainMenuControl::Describe(eng::TypeBuilder<MainMenuControl>& t) {
  t.Field("title", &MainMenuControl::title)
      .Field("SelectedFlag", &MainMenuControl::SelectedFlag)
      .Field("Flags_Sprites", &MainMenuControl::Flags_Sprites)
      .Field("EnteredName", &MainMenuControl::EnteredName)
      .Field("LoadingObj", &MainMenuControl::LoadingObj)
      .Handler("PlayButtonClicked", &MainMenuControl::PlayButtonClicked)
      .Handler("CountryButtonclciked", &MainMenuControl::CountryButtonclciked);
}

void MainMenuControl::Start() {
  eng::Settings& s = world().settings();
  if (s.GetInt(key::kHomeButtonClicked) == 1) s.SetInt(key::kHomeButtonClicked, 0);
  ShowChosenFlag();
  StartTitlePulse();
  StartCoroutine(delay());
}

void MainMenuControl::ShowChosenFlag() {
  eng::Settings& s = world().settings();
  eng::Log::Info("CurrentCountrySelected :" + std::to_string(s.GetInt(key::kCurrentCountrySelected)));
  int index = s.GetInt(key::kCurrentCountrySelected);
  // An index outside the sprite list leaves the flag as it is: with 5 sprites, 0 to 4 are accepted
  // and 5 returns here.
  if (!SelectedFlag || index < 0 || index >= static_cast<int>(Flags_Sprites.size())) return;
  if (auto* image = SelectedFlag->GetComponent<eng::UIImage>()) image->sprite = Flags_Sprites[static_cast<size_t>(index)];
}

// Three times out and back, ending at the starting scale: 4.2 s in all.
void MainMenuControl::StartTitlePulse() {
  if (!title) return;
  world().tweens().Scale(title.get(), {0.77f, 0.77f, 0}, 0.7f).SetEase(eng::Ease::Linear).SetLoops(6, eng::LoopType::PingPong);
}

eng::Routine MainMenuControl::delay() {
  // A pulse lasts 4.2 s, so it has ended when the rotation restarts after 5 s, and the next one
  // begins 0.8 s after that.
  for (;;) {
    co_await eng::WaitForSeconds{5};
    if (title) world().tweens().Restart(title.get(), "rotation");
    co_await eng::WaitForSeconds{0.8f};
    StartTitlePulse();
  }
}

void MainMenuControl::OpenOverlay(const char* target) {
  if (!LoadingObj) return;
  LoadingObj->SetActive(true);
  // The name goes in after activation, so the overlay has to cope with being switched on before
  // its target is set.
  if (auto* overlay = LoadingObj->GetComponent<LoadingScript>()) overlay->LoadNextScene = target;
}

void MainMenuControl::PlayButtonClicked() {
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
  OpenOverlay(scene::kCharacterSelection);
}

void MainMenuControl::CountryButtonclciked() {
  OpenOverlay(scene::kCountrySelection);
  world().settings().SetInt(key::kHomeButtonClicked, 1);
}

}  // namespace game
