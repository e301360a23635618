// The medium banner (300 x 250): the small banners' waterfall, with events.
#include <exception>

#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"
#include "game/ads/TierFallback.h"

namespace game {

namespace {
enum Report { kLoaded, kFailed, kOpening, kClosed };
using E = AdmobEvents;
using M = AdmobAdsManager;
// The first flag starts true and the second false, so the medium unit is tried first.
// LoadMediumBanner is passed as the request to repeat for the low unit.
const TierFallback<M> kTiers{M::MediumBanner_Medium_Ecpm, M::MediumBanner_Low_Ecpm, M::MediumbannerLowEcpm,
                             &M::LoadMediumBanner};
}  // namespace

void AdmobAdsManager::LoadMediumBanner() {
  // Passing false lets the banner load before the network is marked initialised, though
  // ShowMediumBanner still waits for that. One raised tier flag is enough.
  if (!RequestAllowed(false, isMediumBannerLoaded, mediumBannerStatus,
                      MediumBanner_Medium_Ecpm || MediumBanner_Low_Ecpm))
    return;
  // Fixed for this request and captured by its reports, because the flags may have moved on by the
  // time a report arrives.
  const bool mediumTier = MediumBanner_Medium_Ecpm;
  std::shared_ptr<eng::BannerView> view;
  if (mediumTier) {
    Admob_LogHelper::LogSender(world().analytics, E::MediumBanner_Load_MediumEcpm);
    // The member keeps the view for later showing and hiding. Each request makes a new view, so
    // the reports below are attached once per view without the wired check the interstitial needs.
    view = MediumBannerMediumEcpm =
        NewBanner(ADMOB_ID.MediumBanner_Medium_Ecpm, eng::kMediumRectangleSize, eng::AdPosition::BottomLeft);
  } else {
    Admob_LogHelper::LogSender(world().analytics, E::MediumBanner_Load_LowEcpm);
    view = MediumBannerLowEcpm =
        NewBanner(ADMOB_ID.MediumBanner_Low_Ecpm, eng::kMediumRectangleSize, eng::AdPosition::BottomLeft);
  }
  kTiers.Requested(this);
  auto report = [this, mediumTier](Report r) {
    // Only the failure event carries an argument. For the others the pack is empty, the fold does
    // nothing and message stays empty.
    return OnMain([mediumTier, r](AdmobAdsManager& m, auto... error) {
      std::string message;
      ((message = error.message), ...);
      m.MediumBannerReport(mediumTier, r, message);
    });
  };
  view->OnAdLoaded += report(kLoaded);
  view->OnAdFailedToLoad += report(kFailed);
  view->OnAdOpening += report(kOpening);
  view->OnAdClosed += report(kClosed);
  view->LoadAd();
  // Keeps the banner off screen after loading; ShowMediumBanner brings it up.
  view->Hide();
}

void AdmobAdsManager::MediumBannerReport(bool mediumTier, int report, const std::string& error) {
  // Drops reports from a tier no longer in use. With the medium flag false and the low flag true,
  // a late medium report returns here and cannot overwrite the low banner's status.
  if (mediumTier ? !MediumBanner_Medium_Ecpm : !MediumBanner_Low_Ecpm) return;
  switch (report) {
    case kLoaded:
      mediumBannerStatus = AdsLoadingStatus::Loaded;
      isMediumBannerLoaded = true;
      Admob_LogHelper::LogSender(world().analytics,
                                 mediumTier ? E::MediumBanner_Loaded_MediumEcpm : E::MediumBanner_Loaded_LowEcpm);
      if (mediumTier) kTiers.Settled(this);
      break;
    case kFailed:
      mediumBannerStatus = AdsLoadingStatus::NotLoaded;
      isMediumBannerLoaded = false;
      Logging::Log("Medium Banner : Failed To Load: " + error);
      Admob_LogHelper::LogSender(world().analytics, mediumTier ? E::MediumBanner_NoInventory_MediumEcpm
                                            : E::MediumBanner_NoInventory_LowEcpm);
      // There is no unit below the low one, so its failure only resets the status, which lets a
      // later request through the gate.
      if (mediumTier) kTiers.FirstFailed();
      break;
    case kOpening:
      Admob_LogHelper::LogSender(world().analytics,
                                 mediumTier ? E::MediumBanner_Displayed_MediumEcpm : E::MediumBanner_Displayed_LowEcpm);
      if (mediumTier) kTiers.Settled(this);
      break;
    case kClosed:
      if (mediumTier)
        kTiers.Settled(this);
      else
        Logging::Log("Medium Banner : Low Ecpm Closed");
      break;
  }
}

void AdmobAdsManager::ShowMediumBanner(eng::AdPosition position) {
  if (!isAdmobInitialized) return;
  try {
    const bool mediumTier = MediumBanner_Medium_Ecpm;
    Admob_LogHelper::LogSender(world().analytics,
                               mediumTier ? E::MediumBanner_Show_MediumEcpm : E::MediumBanner_Show_LowEcpm);
    // The view follows the active tier's flag, not whether it has loaded; it is null if that tier
    // was never requested, and then nothing is shown.
    if (auto& view = mediumTier ? MediumBannerMediumEcpm : MediumBannerLowEcpm) {
      view->Hide();
      view->Show();
      view->SetPosition(position);
    }
  } catch (const std::exception& e) {
    Logging::Log(std::string("Medium Banner Error: ") + e.what());
  }
}

// Hides both tiers whatever the flags say, since a view from the tier left behind may still exist.
// isMediumBannerLoaded stays as it is, so a hidden banner can be shown again without a new load.
void AdmobAdsManager::HideMediumBannerEvent() {
  if (MediumBannerMediumEcpm) {
    Logging::Log("Medium Banner : Hide Medium Ecpm");
    MediumBannerMediumEcpm->Hide();
  }
  if (MediumBannerLowEcpm) {
    Logging::Log("Medium Banner : Hide Low Ecpm");
    MediumBannerLowEcpm->Hide();
  }
}

}  // namespace game
