// The placements: object activation turned into ad requests, and the
// persistent caller that keeps an interstitial on its way.
#include "engine/core/GameObject.h"
#include "game/ads/AdCallingFn.h"
#include "game/ads/BigBannerCallingScript.h"
#include "game/ads/LoadingAds.h"
#include "game/ads/ShowMy_InterstitialAd.h"
#include "game/ads/Showads.h"
#include "game/ads/AdLoadingManager.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

// Supplies a recording ads manager and objects that carry a single placement component. The tests
// switch those objects on and off or let frames pass, then compare the manager's logged calls, in
// order, with the requests expected.
class PlacementsTest : public ShellTest {
 protected:
  // A test that does not call this runs without a manager, and one that calls it late puts the
  // manager in place only from then on.
  FakeAds* Ads() {
    eng::GameObject* o = Detached("Ads");
    auto* ads = o->AddComponent<FakeAds>();
    world.Begin({o});
    return ads;
  }
  // The active state is set before the object joins the world, so with `active` false the test's
  // own SetActive(true) is the first activation the component sees.
  template <class T>
  T* On(const std::string& name, bool active = true) {
    eng::GameObject* o = Detached(name);
    auto* t = o->AddComponent<T>();
    o->SetActive(active);
    world.Begin({o});
    return t;
  }
  // Keeps the part of each entry before " in ", so "A in B" becomes "A". An entry without " in "
  // stays whole, because substr accepts npos as its length.
  static std::vector<std::string> Calls(FakeAds* ads) {
    std::vector<std::string> out;
    for (auto& c : ads->calls) out.push_back(c.substr(0, c.find(" in ")));
    return out;
  }
};

TEST_F(PlacementsTest, AdCallingFnLoadsAndShowsTheBannerOnItsFirstFrameAndReloadsHalfASecondAfterAShow) {
  FakeAds* ads = Ads();
  auto* calling = On<game::AdCallingFn>("AdCallingFn");
  EXPECT_EQ(game::AdCallingFn::instance, calling);
  Frames(1);
  EXPECT_EQ(Calls(ads), (std::vector<std::string>{"LoadInterstitialAd", "Show_SmallBanner1"}));
  ads->calls.clear();
  calling->ShowInterstitial();
  // One step short of half a second, the reload must still be missing. The two steps that follow
  // end one step past the mark, so rounding in the added frame times cannot hide it.
  RunFor(0.5f - kDt);
  EXPECT_EQ(Calls(ads), std::vector<std::string>{"ShowInterstitialAd"});
  RunFor(2 * kDt);
  EXPECT_EQ(Calls(ads), (std::vector<std::string>{"ShowInterstitialAd", "LoadInterstitialAd"}));
}

TEST_F(PlacementsTest, WithoutAManagerThePlacementsDoNothingButTheReloadIsStillTimed) {
  auto* calling = On<game::AdCallingFn>("AdCallingFn");
  Frames(1);
  calling->ShowInterstitial();
  // A full second lets the half-second reload fall due while there is still no manager. The
  // manager made next therefore logs only what the banner panel asks for.
  RunFor(1);
  FakeAds* ads = Ads();
  On<game::BigBannerCallingScript>("Panel", false)->gameObject()->SetActive(true);
  EXPECT_EQ(Calls(ads), (std::vector<std::string>{"Hide_SmallBanner1Event", "ShowMediumBanner"}));
}

TEST_F(PlacementsTest, ObjectTriggeredPlacementsActOnEveryEnableOrDisable) {
  FakeAds* ads = Ads();
  On<game::AdCallingFn>("AdCallingFn");
  Frames(1);
  // Drops the calls logged on the first frame, so the comparison covers the switching below and
  // nothing else.
  ads->calls.clear();
  auto* big = On<game::BigBannerCallingScript>("StepCompleted", false);
  auto* interstitial = On<game::ShowMy_InterstitialAd>("AdLoading", false);
  // The second round shows that a placement acts again after its first use. The interstitial
  // object adds one call per round, on enabling; its disabling adds none.
  for (int round = 0; round < 2; ++round) {
    big->gameObject()->SetActive(true);
    big->gameObject()->SetActive(false);
    interstitial->gameObject()->SetActive(true);
    interstitial->gameObject()->SetActive(false);
  }
  const std::vector<std::string> once = {"Hide_SmallBanner1Event", "ShowMediumBanner", "Show_SmallBanner1",
                                         "HideMediumBannerEvent", "ShowInterstitialAd"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Calls(ads), twice);
}

TEST_F(PlacementsTest, ShowadsOpensTheAdOverlayEachTimeItsObjectShows) {
  ASSERT_TRUE(world.LoadSceneNow("02_MainMenu"));  // with the scene's ad-loading manager
  Frames(1);
  ASSERT_NE(game::AdLoadingManager::instance, nullptr);
  // The overlay has to start hidden, or the final check would pass without Showads doing anything.
  ASSERT_FALSE(game::AdLoadingManager::instance->AdLoading_Object->activeSelf());
  auto* showads = On<game::Showads>("Showads", false);
  showads->gameObject()->SetActive(true);
  EXPECT_TRUE(game::AdLoadingManager::instance->AdLoading_Object->activeSelf());
}

TEST_F(PlacementsTest, LoadingAdsShowsTheInterstitialThenHidesAndRunsItsCallback) {
  for (bool timeScaled : {false, true}) {
    // Clears the static instances so that the second round does not start with those of the first.
    eng::TypeRegistry::Instance().ResetAllStatics();
    FakeAds* ads = Ads();
    eng::GameObject* overlay = Detached("Loading");
    auto* loading = overlay->AddComponent<game::LoadingAds>();
    loading->handler = ads;
    overlay->SetActive(false);
    world.Begin({overlay});
    ads->Loading = overlay;
    int after = 0;
    ads->ShowInt([&] { ++after; }, timeScaled);
    EXPECT_TRUE(overlay->activeSelf());
    // The checks fall at about 0.2, 0.3 and 0.4 s: the interstitial is requested, the callback has
    // run, and the overlay is hidden in both modes. Only the time-scaled round has it hidden by
    // the second check.
    RunFor(0.2f + kDt);
    EXPECT_EQ(Calls(ads), std::vector<std::string>{"ShowInterstitialAd"});
    RunFor(0.1f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(overlay->activeSelf(), !timeScaled) << "time-scaled hides at once";
    RunFor(0.1f + kDt);
    EXPECT_FALSE(overlay->activeSelf());
    // Hiding the overlay must not run the callback a second time.
    EXPECT_EQ(after, 1);
    world.Destroy(overlay);
    world.Destroy(ads->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace shelltest
