// The rewarded video: one high-eCPM unit, reloaded after each close; the
// reward comes with the earned report.
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"
#include "game/ads/TierFallback.h"

namespace game {

namespace {
enum Report { kLoaded, kFailedToLoad, kFailedToShow, kOpening, kClosed, kEarned };
using E = AdmobEvents;
using M = AdmobAdsManager;
// The second tier is the fallback network, which nothing loads: after a failure the hook's requests do nothing.
const TierFallback<M> kTiers{M::RewardVideo_High_Ecpm, M::SecondaryRewarded, M::RewardVideo_Secondary,
                             &M::LoadRewardedVideo};
}  // namespace

bool AdmobAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdmobAdsManager::LoadRewardedVideo() {
  // Nothing is added to the retry hook unless the request passes this gate, so each hook entry
  // stands for a request that was really made.
  if (!RequestAllowed(true, IsRewardedAdReady(), rAdStatus, RewardVideo_High_Ecpm) || !rewardBasedVideo) return;
  kTiers.Requested(this);
  Admob_LogHelper::LogSender(world().analytics, E::LoadRewardedVideo_High_Ecpm);
  // Remembers which ad object already has its handlers. Loading the same object again must not add
  // them twice, or each report would be handled twice; the new object made after a close differs
  // and gets wired.
  if (rewardedWired_ != rewardBasedVideo) {
    rewardedWired_ = rewardBasedVideo;
    auto& ad = *rewardBasedVideo;
    auto on = [this](Report r) {
      // The pack is empty for events without arguments, which leaves the message empty; an event
      // that passes an error has its message copied by the fold.
      return OnMain([r](AdmobAdsManager& m, auto... error) {
        std::string message;
        ((message = error.message), ...);
        m.RewardedVideoReport(r, message);
      });
    };
    ad.OnAdLoaded += on(kLoaded);
    ad.OnAdFailedToLoad += on(kFailedToLoad);
    ad.OnAdFailedToShow += on(kFailedToShow);
    ad.OnAdOpening += on(kOpening);
    ad.OnAdClosed += on(kClosed);
    ad.OnUserEarnedReward += on(kEarned);
  }
  rewardBasedVideo->LoadAd();
  rAdStatus = AdsLoadingStatus::Loading;
}

void AdmobAdsManager::RewardedVideoReport(int report, const std::string& error) {
  // Once a failed load has cleared this flag, later reports are ignored altogether.
  if (!RewardVideo_High_Ecpm) return;
  switch (report) {
    case kLoaded:
      // Loaded, opening, earned and closed all settle the request. Only the first finds the hook
      // entry; the later calls find none and do nothing.
      kTiers.Settled(this);
      rAdStatus = AdsLoadingStatus::Loaded;
      SecondaryRewarded = false;
      Admob_LogHelper::LogSender(world().analytics, E::RewardedVideo_Loaded_High_Ecpm);
      break;
    case kFailedToLoad:
      rAdStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("Rewarded Video : Failed To Load: " + error);
      Admob_LogHelper::LogSender(world().analytics, E::RewardedVideo_NoInventory_High_Ecpm);
      // Comes last because it clears the high-eCPM flag and runs the waiting loads before it
      // returns, and those read the status set above.
      kTiers.FirstFailed();
      break;
    case kFailedToShow:
      rAdStatus = AdsLoadingStatus::NotLoaded;
      break;
    case kOpening:
      kTiers.Settled(this);
      rAdStatus = AdsLoadingStatus::NotLoaded;
      Admob_LogHelper::LogSender(world().analytics, E::RewardedVideo_Displayed_High_Ecpm);
      break;
    case kEarned:
      Logging::Log("Rewarded Video : User Earned Reward");
      if (NotifyReward) NotifyReward();
      Admob_LogHelper::LogSender(world().analytics, E::RewardedAdReward_H_ECPM);
      kTiers.Settled(this);
      break;
    // The ad object is replaced before the reload, so LoadRewardedVideo sees a different pointer,
    // wires the new object and loads that one.
    case kClosed:
      kTiers.Settled(this);
      rAdStatus = AdsLoadingStatus::NotLoaded;
      Logging::Log("Rewarded Video : Closed");
      Admob_LogHelper::LogSender(world().analytics, E::RewardedVideo_Closed_High_Ecpm);
      rewardBasedVideo = world().ads->CreateRewarded(ADMOB_ID.RewardedVideo);
      LoadRewardedVideo();
      break;
  }
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
  if (!RewardVideo_High_Ecpm) return;
  // Stored before the readiness test, so a call without a loaded ad still replaces the delegate
  // that an earlier call left.
  NotifyReward = std::move(reward);
  Admob_LogHelper::LogSender(world().analytics, E::ShowRewardedVideo_High_Ecpm);
  if (IsRewardedAdReady()) {
    Admob_LogHelper::LogSender(world().analytics, E::RewardedVideo_WillDisplay_High_Ecpm);
    rewardBasedVideo->Show();
  }
}

}  // namespace game
