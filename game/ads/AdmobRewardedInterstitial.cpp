// The rewarded interstitial: loaded through a completion, no fallback; its
// reward is granted when the player dismisses it.
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"

namespace game {

namespace {
// Tags the four reports of one shown ad; the handlers carry them into RewardedInterstitialReport,
// which takes them as a plain int.
enum Report { kFailedToPresent, kPresented, kDismissed, kPaid };
using E = AdmobEvents;
}  // namespace

// The pointer alone is not enough: it still holds the old ad after a dismissal, and only the flag
// is cleared then.
bool AdmobAdsManager::IsRewardedInterstitialAdReady() {
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void AdmobAdsManager::LoadRewardedInterstitial() {
  if (!RequestAllowed(true, IsRewardedInterstitialAdReady(), riAdStatus, true)) return;
  Admob_LogHelper::LogSender(world().analytics, E::LoadRewardedInterstitialAd_H_ECPM);
  // The outcome handlers go through OnMain and get the manager as m instead of capturing this.
  auto failed = OnMain([](AdmobAdsManager& m, std::string message) {
    riAdStatus = AdsLoadingStatus::NoInventory;
    Logging::Log("Rewarded Interstitial : Failed To Load: " + message);
    Admob_LogHelper::LogSender(m.world().analytics, E::RewardedInterstitialNoInventory_H_ECPM);
  });
  auto loaded = OnMain([](AdmobAdsManager& m, std::shared_ptr<eng::RewardedInterstitialAd> ad) {
    m.RewardedInterstitialLoaded(std::move(ad));
  });
  world().ads->LoadRewardedInterstitial(
      ADMOB_ID.RewardedInt,
      [failed, loaded](std::shared_ptr<eng::RewardedInterstitialAd> ad, std::optional<eng::AdError> error) {
        // A missing ad counts as a failure even without an error; the reason then reads "no ad".
        if (error || !ad) {
          std::string message = error ? error->message : "no ad";
          // Written as the report arrives, before the hand-over.
          Logging::Log("Failed to load the ad. (reason: " + message + ")");
          failed(message);
          return;
        }
        loaded(std::move(ad));
      });
  // A successful load does not change this status; it shows in rewardedInterstitialHighECPMLoaded
  // instead, and the status moves on with a later report.
  riAdStatus = AdsLoadingStatus::Loading;
}

// Each load delivers a new ad object, so the handlers are attached afresh here, and the ready flag
// is raised last, once they are all in place.
void AdmobAdsManager::RewardedInterstitialLoaded(std::shared_ptr<eng::RewardedInterstitialAd> ad) {
  rewardedInterstitialAd = ad;
  // The generic parameter pack swallows whatever arguments an event passes, so one handler shape
  // fits all four events.
  auto on = [this](Report r) {
    return OnMain([r](AdmobAdsManager& m, auto...) { m.RewardedInterstitialReport(r); });
  };
  ad->OnAdFailedToPresent += on(kFailedToPresent);
  // These lines are written as the report arrives, on the network's thread.
  auto said = [](const char* line, auto forward) {
    return [line, forward](auto... args) {
      Logging::Log(line);
      forward(args...);
    };
  };
  ad->OnAdDidPresent += said("Rewarded interstitial ad has presented.", on(kPresented));
  ad->OnAdDidDismiss += said("Rewarded interstitial ad has dismissed presentation.", on(kDismissed));
  ad->OnPaidEvent += said("Rewarded interstitial ad has received a paid event.", on(kPaid));
  rewardedInterstitialHighECPMLoaded = true;
}

void AdmobAdsManager::RewardedInterstitialReport(int report) {
  switch (report) {
    case kFailedToPresent:
      riAdStatus = AdsLoadingStatus::NotLoaded;
      Logging::Log("Rewarded Interstitial : Failed To Present");
      break;
    case kPresented:
      Logging::Log("Rewarded Interstitial : Presented");
      riAdStatus = AdsLoadingStatus::NotLoaded;
      Admob_LogHelper::LogSender(world().analytics, E::RewardedInterstitialAdDisplayed_H_ECPM);
      break;
    // The flag and status are reset before the reload because LoadRewardedInterstitial hands both
    // to RequestAllowed; with the flag still set, the old ad would count as ready. The reward runs
    // before the new request goes out.
    case kDismissed:
      Logging::Log("Rewarded Interstitial : Dismissed");
      rewardedInterstitialHighECPMLoaded = false;
      riAdStatus = AdsLoadingStatus::NotLoaded;
      Admob_LogHelper::LogSender(world().analytics, E::RewardedInterstitialAdClosed_H_ECPM);
      if (NotifyReward) NotifyReward();
      LoadRewardedInterstitial();
      break;
    // The reward step has no analytics name, so LogSender drops it and only the console line
    // appears.
    case kPaid:
      Logging::Log("Rewarded Interstitial : Paid");
      Admob_LogHelper::LogSender(world().analytics, E::RewardedInterstitialAdReward_H_ECPM);
      break;
  }
}

// NotifyReward is shared with the rewarded video, and the newest show call replaces it even when
// no ad is ready. The show call is likewise recorded whether or not an ad follows.
void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate reward) {
  NotifyReward = std::move(reward);
  Admob_LogHelper::LogSender(world().analytics, E::ShowRewardedInterstitialAd_H_ECPM);
  // The callback given to Show is empty on purpose: the reward is granted by the dismissed report,
  // so granting it here too would pay twice.
  if (rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded) rewardedInterstitialAd->Show([] {});
}

}  // namespace game
