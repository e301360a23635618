// The two small banners: a medium-eCPM unit first, the low-eCPM unit for the
// rest of the run after a medium failure.
#include <exception>

#include "game/ads/AdmobAdsManager.h"
#include "game/ads/Logging.h"
#include "game/ads/TierFallback.h"

namespace game {

// Describes one banner slot so that the same load, report, show and hide code serves both. Status,
// flags and tiers are references to class-level values, which is why a const slot can still change
// them; views, units and position are member pointers, resolved against the manager or ADMOB_ID at
// each use.
struct AdmobAdsManager::SmallBannerSlot {
  const char* label;
  AdsLoadingStatus& status;
  bool& loaded;
  TierFallback<AdmobAdsManager> tiers;  // medium, then low
  std::shared_ptr<eng::BannerView> AdmobAdsManager::*mediumView;
  std::shared_ptr<eng::BannerView> AdmobAdsManager::*lowView;
  std::string ADMobID::*mediumUnit;
  std::string ADMobID::*lowUnit;
  eng::AdPosition AdmobAdsManager::*position;
  bool lowFailureAlwaysActs;
};

namespace {

using M = AdmobAdsManager;

// Built on the first call and kept for the rest of the run, so report handlers may hold its
// address. The values are positional and must follow the field order of SmallBannerSlot.
const M::SmallBannerSlot& First() {
  static const M::SmallBannerSlot s{
      "Small Banner 1",
      M::smallBannerStatus,
      M::isSmallBannerLoadedFirst,
      {M::FirstBanner_Medium_Ecpm, M::FirstBanner_Low_Ecpm, M::First_Small_Banner_Low_Ecpm, &M::Load_SmallBanner1},
      &M::SmallBanner_L_Medium_Ecpm,
      &M::SmallBanner_L_Low_ECPM,
      &ADMobID::SmallBanner_1_Medium_Ecpm,
      &ADMobID::Small_banners_1_Low_Ecpm,
      &M::banner1,
      true};
  return s;
}

// Differs from the first slot in its last value too: a low-tier failure here counts only while the
// low tier is active.
const M::SmallBannerSlot& Second() {
  static const M::SmallBannerSlot s{
      "Small Banner 2",
      M::small2ndBannerStatus,
      M::isSmallBannerLoadedSecond,
      {M::SecondBanner_Medium_Ecpm, M::SecondBanner_Low_Ecpm, M::Second_Small_banner_Low_Ecpm, &M::Load_SmallBanner2},
      &M::SmallBanner_R_Medium_Ecpm,
      &M::SmallBanner_R_Low_ECPM,
      &ADMobID::SmallBanner_2_Medium_Ecpm,
      &ADMobID::Small_banners_2_Low_Ecpm,
      &M::banner2,
      false};
  return s;
}

}  // namespace

// The plain no-argument form is what TierFallback stores and the retry hook calls again.
void AdmobAdsManager::Load_SmallBanner1() { LoadSmallBanner(First()); }
void AdmobAdsManager::Load_SmallBanner2() { LoadSmallBanner(Second()); }
void AdmobAdsManager::Show_SmallBanner1() { ShowSmallBanner(First()); }
void AdmobAdsManager::Show_SmallBanner2() { ShowSmallBanner(Second()); }
void AdmobAdsManager::Hide_SmallBanner1Event() { HideSmallBanner(First()); }
void AdmobAdsManager::Hide_SmallBanner2Event() { HideSmallBanner(Second()); }

void AdmobAdsManager::LoadSmallBanner(const SmallBannerSlot& s) {
  if (!RequestAllowed(false, s.loaded, s.status, s.tiers.first || s.tiers.second)) return;
  // Fixed at request time and captured by the handlers, so a report is judged by the tier that
  // asked for it even if the tiers have switched since.
  const bool mediumTier = s.tiers.first;
  std::shared_ptr<eng::BannerView> view;
  if (mediumTier) {
    view = NewBanner(ADMOB_ID.*s.mediumUnit, eng::kBannerSize, this->*s.position);
    this->*s.mediumView = view;
    // Only medium requests wait in the hook; a low request has no further tier to fall back to.
    s.tiers.Requested(this);
    Logging::Log(std::string(s.label) + " : Medium Ecpm Requested");
  } else {
    view = NewBanner(ADMOB_ID.*s.lowUnit, eng::kBannerSize, this->*s.position);
    this->*s.lowView = view;
    Logging::Log(std::string(s.label) + " : Low Ecpm Requested");
  }
  const SmallBannerSlot* slot = &s;
  view->OnAdLoaded += OnMain([slot, mediumTier](M& m) { m.SmallBannerReport(*slot, mediumTier, true, {}); });
  view->OnAdFailedToLoad += OnMain(
      [slot, mediumTier](M& m, eng::AdError e) { m.SmallBannerReport(*slot, mediumTier, false, e.message); });
  view->LoadAd();
  // Keeps the new banner off screen until ShowSmallBanner asks for it.
  view->Hide();
}

void AdmobAdsManager::SmallBannerReport(const SmallBannerSlot& s, bool mediumTier, bool loaded,
                                        const std::string& error) {
  // A report counts only while its own tier is active. After a switch (first false, second true) a
  // late medium report is dropped and a low one acts. The first slot also lets a low failure
  // through when second is false.
  const bool acts = mediumTier ? s.tiers.first : (s.tiers.second || (!loaded && s.lowFailureAlwaysActs));
  if (!acts) return;
  const std::string tier = mediumTier ? " : Medium Ecpm" : " : Low Ecpm";
  // Status and loaded flag are written before FirstFailed, because the loads it runs test both.
  s.status = loaded ? AdsLoadingStatus::Loaded : AdsLoadingStatus::NoInventory;
  s.loaded = loaded;
  if (loaded) {
    Logging::Log(s.label + tier + " Loaded");
    if (mediumTier) s.tiers.Settled(this);
    return;
  }
  Logging::Log(s.label + tier + " Failed To Load: " + error);
  // Takes the slot to its low unit: first becomes false, second true, and the waiting load runs
  // again, now choosing the low branch. A low failure starts no new request.
  if (mediumTier) s.tiers.FirstFailed();
}

void AdmobAdsManager::ShowSmallBanner(const SmallBannerSlot& s) {
  // Hides both tiers before anything else, so a medium view left from before a switch cannot stay
  // beside the low one. This happens even when the ad network is not initialized yet.
  HideSmallBanner(s);
  if (!isAdmobInitialized) return;
  try {
    if (s.tiers.first && this->*s.mediumView) {
      auto& view = this->*s.mediumView;
      Logging::Log(std::string(s.label) + " : Show Medium Ecpm");
      view->Hide();
      view->Show();
      // Applies the slot's current position, which may have changed since the view was created.
      view->SetPosition(this->*s.position);
    } else if (s.tiers.second && this->*s.lowView) {
      auto& view = this->*s.lowView;
      view->Hide();
      Logging::Log(std::string(s.label) + " : Show Low Ecpm");
      view->Show();
      view->SetPosition(this->*s.position);
    }
  } catch (const std::exception& e) {
    // A failure while showing a banner ends here as a log line and does not reach the caller.
    Logging::Log(std::string("Small Banner Error: ") + e.what());
  }
}

// Both views are checked because both can exist after a tier switch; a tier never requested has a
// null view and is skipped.
void AdmobAdsManager::HideSmallBanner(const SmallBannerSlot& s) {
  if (auto& view = this->*s.mediumView) {
    Logging::Log(std::string(s.label) + " : Hide Medium Ecpm");
    view->Hide();
  }
  if (auto& view = this->*s.lowView) {
    Logging::Log(std::string(s.label) + " : Hide Low Ecpm");
    view->Hide();
  }
}

}  // namespace game
