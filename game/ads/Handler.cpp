/*
 * Builds the operations that sit on top of the slot functions a derived ad manager supplies: the
 * overlay-led interstitial and the alternating rewarded ads.
 */
#include "game/ads/Handler.h"

#include "engine/core/GameObject.h"
#include "game/ads/LoadingAds.h"
#include "game/ads/Logging.h"

namespace game {

void Handler::Describe(eng::TypeBuilder<Handler>& t) {
  t.Field("EnableTestModeAds", &Handler::EnableTestModeAds)
      .Field("DisableDebugLogs", &Handler::DisableDebugLogs)
      .Field("Loading", &Handler::Loading)
      .Handler("ShowRewardVideo", &Handler::ShowRewardVideo)
      .Handler("GiveReward", &Handler::GiveReward)
      .Statics(&Handler::statics);
}

void Handler::ShowInt(AfterLoading after, bool IsTimeScaled) {
  if (!Loading) return;
  if (auto* overlay = Loading->GetComponent<LoadingAds>()) {
    // Must be set before the overlay is activated, because its OnEnable starts the sequence that
    // uses them.
    overlay->IsTimeScaled = IsTimeScaled;
    LoadingAds::Notify = std::move(after);
  }
  Loading->SetActive(true);
}

void Handler::ShowRewardedAdsBoth(RewardUserDelegate reward) {
  // Starting from 0, the first call shows the rewarded video, the second the rewarded
  // interstitial, and so on.
  if (a == 1) {
    ShowRewardedInterstitialAd(std::move(reward));
    a = 0;
  } else if (a == 0) {
    ShowRewardedVideo(std::move(reward));
    a = 1;
  }
}

void Handler::ShowRewardVideo() {
  // The delegate may outlive this object, so it holds a Ref and checks it before use.
  ShowRewardedAdsBoth([ref = eng::Ref<Handler>(this)] {
    if (ref) ref->GiveReward();
  });
}

void Handler::GiveReward() { Logging::Log("RewardGiven"); }

}  // namespace game
