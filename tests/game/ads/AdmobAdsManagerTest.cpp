// The ad manager's start-up, its request gate and the banners' one-way waterfall.
#include "tests/game/ads/AdsKit.h"

namespace adstest {
namespace {

TEST_F(AdsTest, WakingKeepsTheScreenOnAndPicksTheIdentifierSet) {
  for (bool testMode : {false, true}) {
    // Tier flags and statuses are static and would carry over from the first pass. Emptying the
    // network as well makes the counts below start from zero for the second manager.
    eng::TypeRegistry::Instance().ResetAllStatics();
    net = {};
    M* m = Make(true, testMode);
    EXPECT_TRUE(device.screenKeptOn);
    std::string prefix = testMode ? "t-" : "p-";
    EXPECT_EQ(m->ADMOB_ID.Intersitial, prefix + "int");
    ASSERT_EQ(net.interstitials.size(), 1u);
    EXPECT_EQ(net.interstitials[0]->unit, prefix + "int");
    EXPECT_EQ(net.rewarded[0]->unit, prefix + "rv");
    // rfind with position 0 returns 0 just when the unit starts with the prefix.
    for (auto& b : net.banners) EXPECT_EQ(b->unit.rfind(prefix, 0), 0u) << b->unit;
    ASSERT_EQ(net.rewardedInterstitialRequests.size(), 1u);
    EXPECT_EQ(net.rewardedInterstitialRequests[0].unit, prefix + "ri");
  }
}

TEST_F(AdsTest, StartUpLoadsBannersAndRewardedFormatsButNotTheInterstitial) {
  M* m = Make(false);
  // The positions are changed after waking but before the network is ready, and the views made
  // later use them, so they are read when a view is created.
  m->banner1 = eng::AdPosition::TopLeft;
  m->banner2 = eng::AdPosition::BottomRight;
  EXPECT_EQ(analytics.events, std::vector<std::string>{"AdmobInitializing"});
  EXPECT_TRUE(net.banners.empty()) << "nothing before the network is ready";
  net.ReportInitialized();
  EXPECT_TRUE(net.banners.empty()) << "the result is handled in the next frame";
  Frame();
  EXPECT_TRUE(m->isAdmobInitialized);
  struct Want {
    const char* unit;
    eng::AdSize size;
    eng::AdPosition at;
  };
  // Views are made in this order, all on the medium tier. The third position is not set by the
  // test; it is the one the manager starts with.
  const Want want[] = {{"p-b1m", eng::kBannerSize, eng::AdPosition::TopLeft},
                       {"p-b2m", eng::kBannerSize, eng::AdPosition::BottomRight},
                       {"p-mbm", eng::kMediumRectangleSize, eng::AdPosition::BottomLeft}};
  ASSERT_EQ(net.banners.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(net.banners[i]->unit, want[i].unit);
    EXPECT_EQ(net.banners[i]->size, want[i].size);
    EXPECT_EQ(net.banners[i]->position, want[i].at);
    EXPECT_EQ(net.banners[i]->loads, 1);
    EXPECT_FALSE(net.banners[i]->shown) << "a new view starts hidden";
  }
  // The interstitial object already exists at this point, but its load waits for an explicit
  // request.
  EXPECT_EQ(Interstitial()->loads, 0);
  EXPECT_EQ(Rewarded()->loads, 1);
  EXPECT_EQ(M::riAdStatus, AdsLoadingStatus::Loading);
  EXPECT_EQ(M::rAdStatus, AdsLoadingStatus::Loading);
  // Three banners were requested but just the medium banner's request appears: the small banners
  // send no load event.
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"AdmobInitializing", "AdmobInitialized", "Admob_MB_LoadRequest_M_Ecpm",
                                      "Admob_riAd_LoadRequest_H_Ecpm", "Admob_rAd_LoadRequest_H_Ecpm"}));
}

TEST_F(AdsTest, AdapterClassNamesDecideHowOftenTheAdsStart) {
  // Each start makes three views, so 3 means one start and 6 means two: a name holding both
  // "MobileAds" and "ExampleClass" counts twice. An unmatched name starts nothing, yet
  // AdmobInitialized is still sent once.
  const std::pair<const char*, size_t> cases[] = {
      {"MobileAds.Adapter", 3}, {"ExampleClass", 3}, {"ExampleClass.MobileAds", 6}, {"Other.Network", 0}};
  for (auto& [className, banners] : cases) {
    eng::TypeRegistry::Instance().ResetAllStatics();
    net = {};
    analytics.events.clear();
    Make(false);
    net.ReportInitialized(className);
    Frame();
    EXPECT_EQ(net.banners.size(), banners) << className;
    EXPECT_EQ(Count("AdmobInitialized"), 1u) << className;
  }
}

TEST_F(AdsTest, AnAdapterNotReadyIsAConsoleLineOnly) {
  Make(false);
  // Calls the initialisation callback by hand to pass a state and description of the test's
  // choosing. Unlike the unmatched name in the test above, this adapter does not lead to an
  // AdmobInitialized event.
  net.init({{"Slow.Adapter", eng::AdapterState::NotReady, "Timeout"}});
  Frame();
  EXPECT_TRUE(net.banners.empty());
  EXPECT_EQ(Count("AdmobInitialized"), 0u);
  EXPECT_TRUE(Logged("Timeout")) << "the manager's lines show with DisableDebugLogs off";
  EXPECT_TRUE(Logged("Slow.Adapter"));
}

// Each condition of the gate alone drops a full-screen request without an event.
TEST_F(AdsTest, TheGateDropsARequestOnAnyOfItsConditions) {
  struct Case {
    const char* what;
    // Breaks one condition on a manager for which the others hold, so a dropped request can be put
    // down to that condition.
    std::function<void(M&)> arrange;
  };
  const Case cases[] = {
      {"not initialised", [](M& m) { m.isAdmobInitialized = false; }},
      {"ready already", [this](M&) { Interstitial()->loaded = true; }},
      {"loading already", [](M&) { M::iAdStatus = AdsLoadingStatus::Loading; }},
      {"offline", [this](M&) { device.reachable = false; }},
      {"tier switched off", [](M&) { M::Interstitial_HighEcpm = false; }},
  };
  for (const Case& c : cases) {
    eng::TypeRegistry::Instance().ResetAllStatics();
    net = {};
    // The device is a plain fixture member that the static reset does not touch; left offline, it
    // would make the case after "offline" pass for the wrong reason.
    device.reachable = true;
    M* m = Make();
    c.arrange(*m);
    analytics.events.clear();
    m->LoadInterstitialAd();
    EXPECT_EQ(Interstitial()->loads, 0) << c.what;
    EXPECT_TRUE(analytics.events.empty()) << c.what;
    // An accepted request leaves one entry here until its report, so zero shows the request was
    // dropped before it registered anything.
    EXPECT_EQ(M::Int_Secondary.size(), 0u) << c.what;
  }
}

TEST_F(AdsTest, BannersAreNotGatedOnInitialisationButOnTheNetwork) {
  M* m = Make(false);
  m->Load_SmallBanner1();
  EXPECT_EQ(Views("p-b1m").size(), 1u);
  device.reachable = false;
  m->Load_SmallBanner2();
  EXPECT_TRUE(Views("p-b2m").empty());
}

// Small banner 1's reports: what each does to status, ready flag, tier and hook.
TEST_F(AdsTest, SmallBannerReportTable) {
  enum Tier { kMedium, kLow };
  struct Case {
    Tier tier;
    // Whether the view under test reports loaded or failed.
    bool loads;
    AdsLoadingStatus status;
    bool ready;
    // Whether the low tier is selected after the report; the medium flag is checked to be its
    // opposite.
    bool lowAfter;
    size_t hook;
    // Low-tier views made by the end, including the one that the low rows need before their own
    // report.
    size_t lowRequests;
  };
  const Case cases[] = {
      {kMedium, true, AdsLoadingStatus::Loaded, true, false, 0, 0},
      {kMedium, false, AdsLoadingStatus::NoInventory, false, true, 1, 1},
      {kLow, true, AdsLoadingStatus::Loaded, true, true, 1, 1},
      {kLow, false, AdsLoadingStatus::NoInventory, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    eng::TypeRegistry::Instance().ResetAllStatics();
    net = {};
    Make();
    // A low view comes into being through a medium failure, so the low rows begin with one. That
    // failure, not the low report, accounts for their selected low tier, their one hook entry and
    // their one low request.
    if (c.tier == kLow) {
      Last("p-b1m")->ReportFailed();
      Frame();
      ASSERT_NE(Last("p-b1l"), nullptr);
    }
    plat::FakeBanner* view = Last(c.tier == kMedium ? "p-b1m" : "p-b1l");
    c.loads ? view->ReportLoaded() : view->ReportFailed();
    Frame();
    std::string label = std::string(c.tier == kMedium ? "medium " : "low ") + (c.loads ? "loaded" : "failed");
    EXPECT_EQ(M::smallBannerStatus, c.status) << label;
    EXPECT_EQ(M::isSmallBannerLoadedFirst, c.ready) << label;
    EXPECT_EQ(M::FirstBanner_Low_Ecpm, c.lowAfter) << label;
    EXPECT_NE(M::FirstBanner_Medium_Ecpm, M::FirstBanner_Low_Ecpm) << label;
    // The hook keeps the medium request's entry until a medium report removes it;
    // a medium failure runs it, and the low request it makes appends nothing.
    EXPECT_EQ(M::First_Small_Banner_Low_Ecpm.size(), c.hook) << label;
    EXPECT_EQ(Views("p-b1l").size(), c.lowRequests) << label;
  }
}

TEST_F(AdsTest, AMediumFailureRequestsTheLowTierHiddenUntilTheNextShow) {
  M* m = Make();
  Last("p-b1m")->ReportFailed();
  Frame();
  plat::FakeBanner* low = Last("p-b1l");
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->loads, 1);
  EXPECT_FALSE(low->shown);
  // Both tiers' views exist by now; showing acts on the selected one, so the low view appears at
  // banner1's position and the failed medium view stays hidden.
  m->Show_SmallBanner1();
  EXPECT_TRUE(low->shown);
  EXPECT_EQ(low->position, m->banner1);
  EXPECT_FALSE(Last("p-b1m")->shown);
  // Down only: every later request asks the low tier.
  M::isSmallBannerLoadedFirst = false;
  // Medium views stay at 1 while low views go from 1 to 2, so a new request does not climb back to
  // the medium tier.
  m->Load_SmallBanner1();
  EXPECT_EQ(Views("p-b1m").size(), 1u);
  EXPECT_EQ(Views("p-b1l").size(), 2u);
}

TEST_F(AdsTest, TwoLoadsBeforeAReportMakeTwoViewsAndTwoLowRequestsOnFailure) {
  M* m = Make();
  m->Load_SmallBanner1();
  ASSERT_EQ(Views("p-b1m").size(), 2u);
  // One entry comes from the start-up load and one from the call above. A failure runs the whole
  // hook rather than the failed view's own entry, so a single report leads to two low requests.
  EXPECT_EQ(M::First_Small_Banner_Low_Ecpm.size(), 2u);
  Views("p-b1m")[1]->ReportFailed();
  Frame();
  EXPECT_EQ(Views("p-b1l").size(), 2u) << "one low request per remaining hook entry";
}

TEST_F(AdsTest, ShowsBeforeInitialisationOnlyHideAndShowErrorsAreCaught) {
  M* m = Make(false);
  m->Load_SmallBanner1();
  plat::FakeBanner* view = Last("p-b1m");
  // Set by hand so that the hide can be seen; a new view starts hidden and would pass without it.
  view->shown = true;
  m->Show_SmallBanner1();
  EXPECT_FALSE(view->shown);
  m->isAdmobInitialized = true;
  // The exception must be caught inside the manager and turned into a console line; if it escaped,
  // the test would fail here.
  view->throwOnShow = true;
  m->Show_SmallBanner1();
  EXPECT_TRUE(Logged("Small Banner Error: the view is gone"));
}

TEST_F(AdsTest, MediumBannerReportsSendTheirEventsAndFallOnce) {
  M* m = Make();
  analytics.events.clear();
  m->ShowMediumBanner(eng::AdPosition::Top);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Admob_MB_ShowCall_M_Ecpm"});
  plat::FakeBanner* medium = Last("p-mbm");
  EXPECT_TRUE(medium->shown) << "shown whether or not it has loaded";
  EXPECT_EQ(medium->position, eng::AdPosition::Top);
  medium->ReportFailed("No fill");
  Frame();
  // The status ends at NotLoaded, where the small banner table expects NoInventory after a
  // failure.
  EXPECT_EQ(M::mediumBannerStatus, AdsLoadingStatus::NotLoaded);
  EXPECT_TRUE(M::MediumBanner_Low_Ecpm);
  plat::FakeBanner* low = Last("p-mbl");
  ASSERT_NE(low, nullptr);
  low->ReportLoaded();
  Frame();
  EXPECT_TRUE(M::isMediumBannerLoaded);
  low->OnAdOpening.Fire();
  Frame();
  // Hiding covers the views of both tiers and adds no event to the list below.
  m->HideMediumBannerEvent();
  EXPECT_FALSE(low->shown);
  EXPECT_FALSE(medium->shown);
  // The tier letter follows the selected tier: M up to the failure, L from the low request
  // onwards.
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"Admob_MB_ShowCall_M_Ecpm", "Admob_MB_NoInventory_M_Ecpm",
                                      "Admob_MB_LoadRequest_L_Ecpm", "Admob_MB_Loaded_L_Ecpm",
                                      "Admob_MB_Displayed_L_Ecpm"}));
}

TEST_F(AdsTest, AMediumBannerTapBeforeAFailureTakesTheHookEntryThatWouldHaveFallenBack) {
  Make();
  // Opening removes the entry that the start-up load put on the hook. The failure handled after it
  // still switches the tier to low, but finds no entry left to make the low request.
  Last("p-mbm")->OnAdOpening.Fire();
  Last("p-mbm")->ReportFailed();
  Frame();
  EXPECT_TRUE(M::MediumBanner_Low_Ecpm);
  EXPECT_EQ(Last("p-mbl"), nullptr) << "the low tier waits for the next request";
}

TEST_F(AdsTest, ShowMediumBannerBeforeItsViewExistsSendsItsEventAndShowsNothing) {
  M* m = Make();
  // Puts the manager in the state where no view has been made; the show call must then send its
  // event and return without using the null view.
  m->MediumBannerMediumEcpm = nullptr;
  analytics.events.clear();
  m->ShowMediumBanner(eng::AdPosition::Top);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"Admob_MB_ShowCall_M_Ecpm"});
}

TEST_F(AdsTest, AReportForAManagerGoneByTheNextFrameIsDropped) {
  M* m = Make();
  // The fake network owns the view, so the pointer can still be used after the manager is
  // destroyed.
  plat::FakeBanner* view = Last("p-b1m");
  world.Destroy(m->gameObject());
  Frame();
  view->ReportLoaded();
  Frame();
  // The flag is static and can be read without a manager; a report that still reached its handler
  // would have set it.
  EXPECT_FALSE(M::isSmallBannerLoadedFirst);
}

}  // namespace
}  // namespace adstest
