/*
 * Starts the ad network and opens the ad slots once an adapter reports in. Awake picks the
 * identifier set, Start asks the network to initialise, and the adapter reports come back through
 * OnMain to OnAdaptersReported, which calls StartAds. From then on the slots' load methods share
 * RequestAllowed as their gate, while their reports and tier changes are handled in separate
 * sources of the same class. The order matters: identifiers must be chosen before StartAds creates
 * ads from them.
 */
#include "game/ads/AdmobAdsManager.h"

#include "engine/platform/IDevice.h"
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"

namespace game {

void AdmobAdsManager::Describe(eng::TypeBuilder<AdmobAdsManager>& t) {
  t.Field("banner1", &AdmobAdsManager::banner1)
      .Field("banner2", &AdmobAdsManager::banner2)
      .Field("AndroidAdmob_ID", &AdmobAdsManager::AndroidAdmob_ID)
      .Field("IosAndroid_ID", &AdmobAdsManager::IosAndroid_ID)
      .Field("TestAdmob_ID", &AdmobAdsManager::TestAdmob_ID)
      .Handler("ShowBanner", &AdmobAdsManager::ShowBanner)
      .Statics(&AdmobAdsManager::statics);
}

void AdmobAdsManager::Awake() {
  if (world().device) world().device->KeepScreenOn(true);
  world().DontDestroyOnLoad(gameObject());
  Logs = DisableDebugLogs;
  // This is a copy, so later changes to TestAdmob_ID or AndroidAdmob_ID do not reach requests,
  // which read ADMOB_ID.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_ID : AndroidAdmob_ID;
}

void AdmobAdsManager::Start() {
  Admob_LogHelper::LogSender(world().analytics, AdmobEvents::Initializing);
  if (!world().ads) return;
  // OnMain moves the answer to the main-thread queue, so the handler can touch the manager's state
  // and the world.
  world().ads->Initialize(OnMain([](AdmobAdsManager& m, std::vector<eng::AdapterStatus> adapters) {
    m.OnAdaptersReported(adapters);
  }));
}

void AdmobAdsManager::OnAdaptersReported(const std::vector<eng::AdapterStatus>& adapters) {
  for (const eng::AdapterStatus& adapter : adapters) {
    if (adapter.state == eng::AdapterState::NotReady) {
      Logging::Log("Adapter: " + adapter.className + " not ready. Description: " + adapter.description);
      continue;
    }
    Admob_LogHelper::LogSender(world().analytics, AdmobEvents::Initialized);
    // Two independent tests: a class name holding both starts the ads twice.
    if (adapter.className.find("ExampleClass") != std::string::npos) StartAds();
    if (adapter.className.find("MobileAds") != std::string::npos) StartAds();
  }
}

// The flag goes up first because the gate refuses full-screen requests until it is set. The
// interstitial is created here but not loaded; its first load comes from a caller such as
// AdCallingFn.
void AdmobAdsManager::StartAds() {
  isAdmobInitialized = true;
  Interstitial_High_Ecpm = world().ads->CreateInterstitial(ADMOB_ID.Intersitial);
  rewardBasedVideo = world().ads->CreateRewarded(ADMOB_ID.RewardedVideo);
  Load_SmallBanner1();
  Load_SmallBanner2();
  LoadMediumBanner();
  LoadRewardedInterstitial();
  LoadRewardedVideo();
}

// The slot's caller supplies its own state. For example, a full-screen slot that is not ready,
// with status NoInventory, passes only if the network is initialised, the device is online and
// tierAllows is true; with status Loading it is refused whatever the rest says.
bool AdmobAdsManager::RequestAllowed(bool fullScreen, bool ready, AdsLoadingStatus status, bool tierAllows) {
  if (!world().ads) return false;
  if (fullScreen && !isAdmobInitialized) return false;
  if (ready || status == AdsLoadingStatus::Loading) return false;
  if (!world().device || !world().device->IsInternetReachable()) return false;
  return tierAllows;
}

std::shared_ptr<eng::BannerView> AdmobAdsManager::NewBanner(const std::string& unit, eng::AdSize size,
                                                           eng::AdPosition at) {
  return world().ads->CreateBanner(unit, size, at);
}

void AdmobAdsManager::OnInitializationComplete() {
  Logging::Log("Fallback network : initialization complete");
  Admob_LogHelper::LogGAEvent(world().analytics, "FallbackNetwork_AdsInitializationCompleted");
}

void AdmobAdsManager::OnInitializationFailed(int error, const std::string& message) {
  Logging::Log("Fallback network : initialization failed: " + std::to_string(error) + " - " + message);
}

void AdmobAdsManager::OnAdLoaded(const std::string& unit) { Logging::Log("Fallback network : ad loaded: " + unit); }

void AdmobAdsManager::OnAdFailedToLoad(const std::string& unit, int error, const std::string& message) {
  Logging::Log("Fallback network : ad failed to load: " + unit + " - " + std::to_string(error) + " - " + message);
}

void AdmobAdsManager::OnShowFailed(const std::string& unit, int error, const std::string& message) {
  Logging::Log("Fallback network : show failed: " + unit + " - " + std::to_string(error) + " - " + message);
}

}  // namespace game
