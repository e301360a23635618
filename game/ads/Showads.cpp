/*
 * Calls the shared AdLoadingManager on enable, if there is one.
 */
#include "game/ads/Showads.h"

#include "game/ads/AdLoadingManager.h"

namespace game {

void Showads::OnEnable() {
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
}

}  // namespace game
