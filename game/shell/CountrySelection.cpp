/*
 * Fills the flag list with pictures, gives the flag buttons their indices and reacts to the
 * choice. A pressed flag goes to GameManager for this run and to the settings, then shows as the
 * selected flag with a particle burst. Two more buttons switch between the flag list and the name
 * input. Saving marks the panel as done, points the loading overlay at the main menu and asks for
 * an ad.
 */
#include "game/shell/CountrySelection.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/GameNames.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

void CountrySelection::Describe(eng::TypeBuilder<CountrySelection>& t) {
  t.Field("Flags", &CountrySelection::Flags)
      .Field("Flags_Sprites", &CountrySelection::Flags_Sprites)
      .Field("SelectedFlag", &CountrySelection::SelectedFlag)
      .Field("ScrollView_Flag", &CountrySelection::ScrollView_Flag)
      .Field("NameInputObjects", &CountrySelection::NameInputObjects)
      .Field("Texts", &CountrySelection::Texts)
      .Field("NameText", &CountrySelection::NameText)
      .Field("LaodingObj", &CountrySelection::LaodingObj)
      .Field("NameString", &CountrySelection::NameString)
      .Handler("CountrySelection_ButtonClicked", &CountrySelection::CountrySelection_ButtonClicked)
      .Handler("Country_ButtonClicked", &CountrySelection::Country_ButtonClicked)
      .Handler("Name_ButtonClicked", &CountrySelection::Name_ButtonClicked)
      .Handler("SaveButtonClicked", &CountrySelection::SaveButtonClicked);
}

static eng::GameObject* ChildOf(eng::GameObject* o, int i) {
  eng::Transform* c = o ? o->transform().GetChild(i) : nullptr;
  return c ? c->gameObject : nullptr;
}

void CountrySelection::Start() {
  Load_FlagSprites();
  AddButtons_functionName();
  ShowBigBannerAd();
}

// Child 0 of a flag carries its picture. Pairs run to the end of the shorter list: with 10 flags
// and 8 sprites, flags 8 and 9 keep the art they have.
void CountrySelection::Load_FlagSprites() {
  for (size_t i = 0; i < Flags.size() && i < Flags_Sprites.size(); ++i)
    if (eng::GameObject* art = ChildOf(Flags[i].get(), 0))
      if (auto* image = art->GetComponent<eng::UIImage>()) image->sprite = Flags_Sprites[i];
}

void CountrySelection::AddButtons_functionName() {
  for (size_t i = 0; i < Flags.size(); ++i) {
    // Copied into the listener by value, so the third button still reports 2 after the loop has
    // moved on.
    int index = static_cast<int>(i);
    if (auto* button = Flags[i] ? Flags[i]->GetComponent<eng::Button>() : nullptr)
      button->AddListener(this, [this, index] { CountrySelection_ButtonClicked(index); });
  }
}

void CountrySelection::ShowBigBannerAd() { world().settings().SetInt(key::kShowBigBanner, 1); }

void CountrySelection::CountrySelection_ButtonClicked(int i) {
  GameManager::CurrentCountrySelected = i;
  int chosen = GameManager::CurrentCountrySelected;
  if (SelectedFlag && chosen >= 0 && chosen < static_cast<int>(Flags_Sprites.size()))
    if (auto* image = SelectedFlag->GetComponent<eng::UIImage>()) image->sprite = Flags_Sprites[static_cast<size_t>(chosen)];
  // The index is stored as given; the bounds checks around it guard only the picture and the
  // burst.
  world().settings().SetInt(key::kCurrentCountrySelected, chosen);
  if (i >= 0 && i < static_cast<int>(Flags.size()))
    if (eng::GameObject* burst = ChildOf(Flags[static_cast<size_t>(i)].get(), 1))
      if (auto* particles = burst->GetComponent<eng::ParticleSystem>()) particles->Play();
}

void CountrySelection::ShowText(size_t i, bool on) {
  if (i < Texts.size() && Texts[i]) Texts[i]->SetActive(on);
}

void CountrySelection::Country_ButtonClicked() {
  ShowText(1, false);
  ShowText(0, true);
  if (ScrollView_Flag) ScrollView_Flag->SetActive(true);
}

void CountrySelection::Name_ButtonClicked() {
  ShowText(1, true);
  ShowText(0, false);
  if (ScrollView_Flag) ScrollView_Flag->SetActive(false);
  if (NameInputObjects) NameInputObjects->SetActive(true);
}

void CountrySelection::SaveButtonClicked() {
  eng::Settings& s = world().settings();
  s.SetInt(key::kCountrySelectedPanel, 1);
  // Writes the value back to its own key, so the key is present after saving even if no flag was
  // pressed.
  s.SetInt(key::kCurrentCountrySelected, s.GetInt(key::kCurrentCountrySelected));
  if (LaodingObj) {
    LaodingObj->SetActive(true);
    // The overlay reads this name only once its bar is full, so setting it after activation is in
    // time. With an empty name it would close itself instead of loading a scene.
    if (auto* overlay = LaodingObj->GetComponent<LoadingScript>()) overlay->LoadNextScene = scene::kMainMenu;
  }
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
}

}  // namespace game
