// The interstitial: one high-eCPM unit; after one failure the run shows no more.
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"
#include "game/ads/TierFallback.h"

namespace game {

namespace {
enum Report { kLoaded, kFailed, kOpening, kClosed };
using E = AdmobEvents;
using M = AdmobAdsManager;
// The second tier is the fallback network, which nothing loads: after a failure the hook's requests do nothing.
const TierFallback<M> kTiers{M::Interstitial_HighEcpm, M::SecondaryAds, M::Int_Secondary, &M::LoadInterstitialAd};
}  // namespace

// False until StartAds has created the object, so callers may ask at any time.
bool AdmobAdsManager::IsInterstitialAdReady() { return Interstitial_High_Ecpm && Interstitial_High_Ecpm->IsLoaded(); }

// Safe to call repeatedly: a loaded ad, a request under way or a cleared Interstitial_HighEcpm
// ends it early. The null test covers the object itself, which the gate does not look at.
void AdmobAdsManager::LoadInterstitialAd() {
  if (!RequestAllowed(true, IsInterstitialAdReady(), iAdStatus, Interstitial_HighEcpm) || !Interstitial_High_Ecpm)
    return;
  kTiers.Requested(this);
  Admob_LogHelper::LogSender(world().analytics, E::LoadInterstitial_High_Ecpm);
  // A second request on the same object must not double its reports.
  if (interstitialWired_ != Interstitial_High_Ecpm) {
    // Keeping a shared pointer rather than a bare address holds the old object alive until the
    // next one is wired, so a new ad cannot reuse its address and be mistaken for one that already
    // has its reports.
    interstitialWired_ = Interstitial_High_Ecpm;
    auto& ad = *Interstitial_High_Ecpm;
    ad.OnAdLoaded += OnMain([](AdmobAdsManager& m) { m.InterstitialReport(kLoaded, {}); });
    ad.OnAdFailedToLoad += OnMain([](AdmobAdsManager& m, eng::AdError e) { m.InterstitialReport(kFailed, e.message); });
    ad.OnAdOpening += OnMain([](AdmobAdsManager& m) { m.InterstitialReport(kOpening, {}); });
    ad.OnAdClosed += OnMain([](AdmobAdsManager& m) { m.InterstitialReport(kClosed, {}); });
  }
  Interstitial_High_Ecpm->LoadAd();
  // Setting this after LoadAd cannot overwrite a result, since reports wait in the main-thread
  // queue until the next frame's update.
  iAdStatus = AdsLoadingStatus::Loading;
}

void AdmobAdsManager::InterstitialReport(int report, const std::string& error) {
  switch (report) {
    case kLoaded:
      if (!Interstitial_HighEcpm) return;
      iAdStatus = AdsLoadingStatus::Loaded;
      Admob_LogHelper::LogSender(world().analytics, E::Interstitial_Loaded_High_Ecpm);
      kTiers.Settled(this);
      Interstitial_HighEcpm = true;
      SecondaryAds = false;
      break;
    case kFailed:
      if (!Interstitial_HighEcpm) return;
      iAdStatus = AdsLoadingStatus::NoInventory;
      Logging::Log("Interstitial : Failed To Load: " + error);
      Admob_LogHelper::LogSender(world().analytics, E::Interstitial_NoInventory_High_Ecpm);
      kTiers.FirstFailed();
      break;
    case kOpening:
      // The status is cleared before the tier test, so an ad that has been on screen stops
      // counting as loaded even when the tier is switched off.
      iAdStatus = AdsLoadingStatus::NotLoaded;
      if (!Interstitial_HighEcpm) return;
      Admob_LogHelper::LogSender(world().analytics, E::Interstitial_Displayed_High_Ecpm);
      kTiers.Settled(this);
      break;
    case kClosed:
      Admob_LogHelper::LogSender(world().analytics, E::Interstitial_Closed_High_Ecpm);
      iAdStatus = AdsLoadingStatus::NotLoaded;
      if (!Interstitial_HighEcpm) return;
      if (Interstitial_High_Ecpm) Interstitial_High_Ecpm->Destroy();
      // An interstitial is replaced after one showing. The new object differs from
      // interstitialWired_, so the next LoadInterstitialAd attaches reports to it; nothing is
      // loaded here.
      Interstitial_High_Ecpm = world().ads->CreateInterstitial(ADMOB_ID.Intersitial);
      kTiers.Settled(this);
      Interstitial_HighEcpm = true;
      SecondaryAds = false;
      break;
  }
}

// Leaves iAdStatus alone; the opening report changes it once the ad really appears.
void AdmobAdsManager::ShowInterstitialAd() {
  if (!isAdmobInitialized || !Interstitial_HighEcpm || !IsInterstitialAdReady()) return;
  Admob_LogHelper::LogSender(world().analytics, E::Interstitial_WillDisplay_High_Ecpm);
  Interstitial_High_Ecpm->Show();
}

}  // namespace game
