#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The public face of the ad manager. Callers find it as the live object of
// this type at every call and skip their call when there is none.
class Handler : public eng::Behaviour {
 public:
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
  virtual void ShowMediumBanner() = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void ShowRewardedInterstitialAd() = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;
};

}  // namespace game
