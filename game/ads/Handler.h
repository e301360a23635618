#pragma once
#include <functional>

#include "engine/platform/IAds.h"
#include "engine/run/Behaviour.h"
#include "game/ads/AdsLoadingStatus.h"

namespace game {

using RewardUserDelegate = std::function<void()>;
using AfterLoading = std::function<void()>;

// The public face of the ad manager: its slot operations, the slot statuses
// and a few operations built on them. Callers find it as the live object of
// this type at every call and skip their call when there is none.
class Handler : public eng::Behaviour {
 public:
  bool EnableTestModeAds = false;
  bool DisableDebugLogs = true;
  static inline AdsLoadingStatus rAdStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus riAdStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus iAdStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus smallBannerStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus small2ndBannerStatus = AdsLoadingStatus::NotLoaded;
  static inline AdsLoadingStatus mediumBannerStatus = AdsLoadingStatus::NotLoaded;
  eng::ObjectRef Loading;
  int a = 0;

  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual bool IsSmallFirstBannerReady() = 0;
  virtual void Load_SmallBanner1() = 0;
  virtual void Show_SmallBanner1() = 0;
  virtual void Hide_SmallBanner1Event() = 0;
  virtual bool IsSecondBannerReady() = 0;
  virtual void Load_SmallBanner2() = 0;
  virtual void Show_SmallBanner2() = 0;
  virtual void Hide_SmallBanner2Event() = 0;
  virtual bool IsMediumBannerReady() = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void ShowMediumBanner(eng::AdPosition position) = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate reward) = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;

  // Shows the Loading overlay, which shows an interstitial and then runs `after`.
  void ShowInt(AfterLoading after, bool IsTimeScaled);
  // Alternates the rewarded formats, whether or not the chosen one had an ad.
  void ShowRewardedAdsBoth(RewardUserDelegate reward);
  void ShowRewardVideo();
  void GiveReward();

  static void ResetStatics();
  static void Describe(eng::TypeBuilder<Handler>& t);
};

}  // namespace game
