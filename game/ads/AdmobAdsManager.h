#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/run/Runtime.h"
#include "engine/run/MainThreadQueue.h"
#include "game/ads/ADMobID.h"
#include "game/ads/Handler.h"
#include "game/ads/RetryHook.h"
#include "game/ads/SharedFlag.h"

namespace game {

// The one ad manager of the run: six slots on the ad network, each loaded from
// the active identifier set; banners step from a medium-eCPM unit down to a
// low one after a failure, full-screen slots have one high-eCPM unit.
class AdmobAdsManager : public Handler {
 public:
  eng::AdPosition banner1 = eng::AdPosition::Top;
  eng::AdPosition banner2 = eng::AdPosition::Bottom;
  ADMobID AndroidAdmob_ID;
  ADMobID IosAndroid_ID;  // never used
  ADMobID TestAdmob_ID;
  ADMobID ADMOB_ID;
  bool isAdmobInitialized = false;
  std::shared_ptr<eng::InterstitialAd> Interstitial_High_Ecpm;
  std::shared_ptr<eng::BannerView> SmallBanner_L_Low_ECPM;
  std::shared_ptr<eng::BannerView> SmallBanner_L_Medium_Ecpm;
  std::shared_ptr<eng::BannerView> SmallBanner_R_Low_ECPM;
  std::shared_ptr<eng::BannerView> SmallBanner_R_Medium_Ecpm;
  std::shared_ptr<eng::BannerView> MediumBannerMediumEcpm;
  std::shared_ptr<eng::BannerView> MediumBannerLowEcpm;
  std::shared_ptr<eng::RewardedAd> rewardBasedVideo;
  std::shared_ptr<eng::RewardedInterstitialAd> rewardedInterstitialAd;
  bool rewardedInterstitialHighECPMLoaded = false;

  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    bool isSmallBannerLoadedFirst = false;
    bool isSmallBannerLoadedSecond = false;
    bool isMediumBannerLoaded = false;
    bool Interstitial_HighEcpm = true;
    bool SecondaryAds = false;
    bool FirstBanner_Medium_Ecpm = true;
    bool FirstBanner_Low_Ecpm = false;
    bool SecondBanner_Medium_Ecpm = true;
    bool SecondBanner_Low_Ecpm = false;
    bool MediumBanner_Medium_Ecpm = true;
    bool MediumBanner_Low_Ecpm = false;
    bool RewardVideo_High_Ecpm = true;
    bool SecondaryRewarded = false;
    // Read by the ad console from the report thread too.
    SharedFlag Logs = true;
    RewardUserDelegate NotifyReward;
    RetryHook<AdmobAdsManager> Int_Secondary;
    RetryHook<AdmobAdsManager> First_Small_Banner_Low_Ecpm;
    RetryHook<AdmobAdsManager> Second_Small_banner_Low_Ecpm;
    RetryHook<AdmobAdsManager> MediumbannerLowEcpm;
    RetryHook<AdmobAdsManager> RewardVideo_Secondary;
  };
  static Statics statics;
  static inline bool& isSmallBannerLoadedFirst = statics.isSmallBannerLoadedFirst;
  static inline bool& isSmallBannerLoadedSecond = statics.isSmallBannerLoadedSecond;
  static inline bool& isMediumBannerLoaded = statics.isMediumBannerLoaded;
  static inline bool& Interstitial_HighEcpm = statics.Interstitial_HighEcpm;
  static inline bool& SecondaryAds = statics.SecondaryAds;
  static inline bool& FirstBanner_Medium_Ecpm = statics.FirstBanner_Medium_Ecpm;
  static inline bool& FirstBanner_Low_Ecpm = statics.FirstBanner_Low_Ecpm;
  static inline bool& SecondBanner_Medium_Ecpm = statics.SecondBanner_Medium_Ecpm;
  static inline bool& SecondBanner_Low_Ecpm = statics.SecondBanner_Low_Ecpm;
  static inline bool& MediumBanner_Medium_Ecpm = statics.MediumBanner_Medium_Ecpm;
  static inline bool& MediumBanner_Low_Ecpm = statics.MediumBanner_Low_Ecpm;
  static inline bool& RewardVideo_High_Ecpm = statics.RewardVideo_High_Ecpm;
  static inline bool& SecondaryRewarded = statics.SecondaryRewarded;
  static inline SharedFlag& Logs = statics.Logs;
  static inline RewardUserDelegate& NotifyReward = statics.NotifyReward;
  static inline RetryHook<AdmobAdsManager>& Int_Secondary = statics.Int_Secondary;
  static inline RetryHook<AdmobAdsManager>& First_Small_Banner_Low_Ecpm = statics.First_Small_Banner_Low_Ecpm;
  static inline RetryHook<AdmobAdsManager>& Second_Small_banner_Low_Ecpm = statics.Second_Small_banner_Low_Ecpm;
  static inline RetryHook<AdmobAdsManager>& MediumbannerLowEcpm = statics.MediumbannerLowEcpm;
  static inline RetryHook<AdmobAdsManager>& RewardVideo_Secondary = statics.RewardVideo_Secondary;

  void Awake() override;
  void Start() override;

  bool IsInterstitialAdReady() override;
  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  bool IsSmallFirstBannerReady() override { return isSmallBannerLoadedFirst; }
  void Load_SmallBanner1() override;
  void Show_SmallBanner1() override;
  void Hide_SmallBanner1Event() override;
  bool IsSecondBannerReady() override { return isSmallBannerLoadedSecond; }
  void Load_SmallBanner2() override;
  void Show_SmallBanner2() override;
  void Hide_SmallBanner2Event() override;
  bool IsMediumBannerReady() override { return isMediumBannerLoaded; }
  void LoadMediumBanner() override;
  void ShowMediumBanner(eng::AdPosition position) override;
  void HideMediumBannerEvent() override;
  bool IsRewardedAdReady() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(RewardUserDelegate reward) override;
  void LoadRewardedInterstitial() override;
  void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;
  bool IsRewardedInterstitialAdReady() override;
  void ShowBanner() { Show_SmallBanner1(); }

  // The fallback network's listener. Nothing starts that network, so these are never reached.
  void InitializeAds() {}
  void OnInitializationComplete();
  void OnInitializationFailed(int error, const std::string& message);
  void OnAdLoaded(const std::string& unit);
  void OnAdFailedToLoad(const std::string& unit, int error, const std::string& message);
  void OnShowFailed(const std::string& unit, int error, const std::string& message);
  void OnShowStart(const std::string&) {}
  void OnShowClick(const std::string&) {}
  void OnShowComplete(const std::string&) {}

  static void Describe(eng::TypeBuilder<AdmobAdsManager>& t);

  // A small banner slot's own state and identifiers (both small banners work alike).
  struct SmallBannerSlot;

 private:
  void OnAdaptersReported(const std::vector<eng::AdapterStatus>& adapters);
  void StartAds();
  // The request gate; `fullScreen` slots also need the network initialised.
  bool RequestAllowed(bool fullScreen, bool ready, AdsLoadingStatus status, bool tierAllows);
  void LoadSmallBanner(const SmallBannerSlot& s);
  void SmallBannerReport(const SmallBannerSlot& s, bool mediumTier, bool loaded, const std::string& error);
  void ShowSmallBanner(const SmallBannerSlot& s);
  void HideSmallBanner(const SmallBannerSlot& s);
  void MediumBannerReport(bool mediumTier, int report, const std::string& error);
  void InterstitialReport(int report, const std::string& error);
  void RewardedVideoReport(int report, const std::string& error);
  void RewardedInterstitialLoaded(std::shared_ptr<eng::RewardedInterstitialAd> ad);
  void RewardedInterstitialReport(int report);
  std::shared_ptr<eng::BannerView> NewBanner(const std::string& unit, eng::AdSize size, eng::AdPosition at);

  // Hands a report to the main-thread executor: it is handled during the next
  // frame's update, and dropped if the manager is gone by then.
  template <class Step>
  auto OnMain(Step step) {
    return [queue = &world().mainThread(), self = eng::Ref<AdmobAdsManager>(this), step](auto... args) {
      queue->PostTo(self, [step, args...](AdmobAdsManager& m) { step(m, args...); });
    };
  }

  // Each interstitial object gets its reports once, at its first load request.
  std::shared_ptr<eng::InterstitialAd> interstitialWired_;
  std::shared_ptr<eng::RewardedAd> rewardedWired_;
};

inline AdmobAdsManager::Statics AdmobAdsManager::statics;

}  // namespace game
