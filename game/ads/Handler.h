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
  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    AdsLoadingStatus rAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus riAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus iAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus smallBannerStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus small2ndBannerStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus mediumBannerStatus = AdsLoadingStatus::NotLoaded;
  };
  static Statics statics;
  static inline AdsLoadingStatus& rAdStatus = statics.rAdStatus;
  static inline AdsLoadingStatus& riAdStatus = statics.riAdStatus;
  static inline AdsLoadingStatus& iAdStatus = statics.iAdStatus;
  static inline AdsLoadingStatus& smallBannerStatus = statics.smallBannerStatus;
  static inline AdsLoadingStatus& small2ndBannerStatus = statics.small2ndBannerStatus;
  static inline AdsLoadingStatus& mediumBannerStatus = statics.mediumBannerStatus;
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

  static void Describe(eng::TypeBuilder<Handler>& t);
};

inline Handler::Statics Handler::statics;

}  // namespace game
