/*
 * Runs a chain of delayed steps from OnEnable: the interstitial after 0.2, then the callback 0.1
 * later.
 */
#include "game/ads/LoadingAds.h"

#include "engine/core/GameObject.h"

namespace game {

void LoadingAds::Describe(eng::TypeBuilder<LoadingAds>& t) {
  t.Field("handler", &LoadingAds::handler)
      .Field("IsTimeScaled", &LoadingAds::IsTimeScaled)
      .Statics(&LoadingAds::Notify);
}

void LoadingAds::OnEnable() { Invoke([this] { ShowInt(); }, 0.2f); }

void LoadingAds::ShowInt() {
  if (handler) handler->ShowInterstitialAd();
  Invoke([this] { ShowNextScreen(); }, 0.1f);
}

void LoadingAds::ShowNextScreen() {
  // With IsTimeScaled the overlay is hidden before Notify runs; otherwise Notify runs first and
  // the overlay goes 0.1 later.
  if (!IsTimeScaled)
    Invoke([this] { DisableLoading(); }, 0.1f);
  else
    gameObject()->SetActive(false);
  if (Notify) Notify();
}

void LoadingAds::DisableLoading() { gameObject()->SetActive(false); }

}  // namespace game
