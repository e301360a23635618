/*
 * Puts the choice back to character 0 when the screen starts and shows the loading canvas when the
 * start button is pressed. The opening ad needs the kShowAd setting to be 1; the button asks for
 * one whatever that setting says.
 */
#include "game/shell/CharacterSelection.h"

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "game/GameNames.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/GameManager.h"

namespace game {

void CharacterSelection::Describe(eng::TypeBuilder<CharacterSelection>& t) {
  t.Field("CanvasLoading", &CharacterSelection::CanvasLoading)
      .Handler("StartButtonClciked", &CharacterSelection::StartButtonClciked);
}

void CharacterSelection::Start() {
  GameManager::Doll_Selected = 0;
  if (world().settings().GetInt(key::kShowAd) == 1 && AdLoadingManager::instance)
    AdLoadingManager::instance->ShowInterstitial_AD();
}

void CharacterSelection::StartButtonClciked() {
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
  if (CanvasLoading) CanvasLoading->SetActive(true);
}

}  // namespace game
