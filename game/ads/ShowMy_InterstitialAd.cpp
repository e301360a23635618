/*
 * Asks the shared AdCallingFn for an interstitial, if there is one.
 */
#include "game/ads/ShowMy_InterstitialAd.h"

#include "game/ads/AdCallingFn.h"

namespace game {

void ShowMy_InterstitialAd::OnDisable() {
  if (AdCallingFn::instance) AdCallingFn::instance->ShowInterstitial();
}

}  // namespace game
