// The main menu: stored flags at start, the title's pulse-and-turn cycle, and
// the two ways on.
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/MainMenuControl.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

// The shipped main menu, loaded; its first frame has not run yet.
class ShellMainMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    VisitOnce("02_MainMenu");
  }
  // Loads the menu afresh. The title notes the end of each turn; the overlay notes its switching on.
  game::MainMenuControl* Open() {
    EXPECT_TRUE(world.LoadSceneNow("02_MainMenu"));
    auto* menu = world.FindObjectOfType<game::MainMenuControl>();
    EXPECT_NE(menu, nullptr);
    title = menu->title.get();
    turns = title->AddComponent<Probe>();
    rotation = title->GetComponent<eng::TweenAnimation>();
    EXPECT_EQ(rotation->id, "rotation");
    rotation->onComplete.push_back({title, "Turned"});
    flag = menu->SelectedFlag->GetComponent<eng::UIImage>();
    menu->LoadingObj->AddComponent<Probe>();
    overlay = menu->LoadingObj->GetComponent<game::LoadingScript>();
    if (auto* ads = game::AdLoadingManager::instance.get())
      if (!ads->AdCanvas_Object->GetComponent<Probe>()) ads->AdCanvas_Object->AddComponent<Probe>();
    return menu;
  }
  eng::GameObject* title = nullptr;
  Probe* turns = nullptr;
  eng::TweenAnimation* rotation = nullptr;
  eng::UIImage* flag = nullptr;
  game::LoadingScript* overlay = nullptr;
};

TEST_F(ShellMainMenuTest, StartClearsTheHomeFlagAndShowsTheStoredCountry) {
  struct Case {
    const char* name;
    int home;  // -100: not stored
    int country;
    int homeAfter;
  };
  // The store keeps what earlier rows wrote, so the row with nothing stored comes first.
  const Case cases[] = {
      {"fresh install", -100, -100, -100},
      {"back from the country screen", 1, 2, 0},
      {"home 2 is left alone", 2, 1, 2},
      {"home 0", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.home != -100) store().SetInt("HomeButtonClicked", c.home);
    if (c.country != -100) store().SetInt("CurrentCountrySelected", c.country);
    game::MainMenuControl* menu = Open();
    eng::Log::Clear();
    Frames(1);
    int shown = c.country == -100 ? 0 : c.country;
    if (c.homeAfter == -100)
      EXPECT_FALSE(store().HasKey("HomeButtonClicked"));
    else
      EXPECT_EQ(store().GetInt("HomeButtonClicked"), c.homeAfter);
    EXPECT_EQ(CountLines("CurrentCountrySelected :" + std::to_string(shown)), 1);
    EXPECT_EQ(flag->sprite, menu->Flags_Sprites[static_cast<size_t>(shown)]);
    EXPECT_FALSE(menu->LoadingObj->activeSelf()) << "the menu waits for a button";
  }
}

TEST_F(ShellMainMenuTest, TitlePulsesEveryFivePointEightSecondsAndTurnsFiveSecondsIntoEach) {
  Open();
  const float s0 = title->transform().localScale.x;  // the pulse goes from here to 0.77 and back
  Frames(1);  // the menu's first frame: pulse and routine begin here
  const float t0 = Now();
  auto scaleAt = [&](float t) {
    while (Now() - t0 < t - 1e-4f) Frames(1);
    return title->transform().localScale.x;
  };
  struct Point {
    float t, way, tolerance;  // `way`: 0 at the start scale, 1 at 0.77
  };
  // Linear to 0.77 in 0.7 s, back and forth three times (4.2 s); idle until the next pulse at 5.8 s.
  const Point points[] = {
      {0.35f, 0.5f, 0.02f}, {0.7f, 1, 0.02f},  {1.05f, 0.5f, 0.02f}, {1.4f, 0, 0.02f},
      {3.5f, 1, 0.02f},     {4.25f, 0, 1e-4f}, {5.f, 0, 1e-4f},      {5.75f, 0, 1e-4f},
      {6.15f, 0.5f, 0.02f}, {6.5f, 1, 0.02f},  {10.05f, 0, 1e-4f},   {12.3f, 1, 0.02f},
  };
  for (const Point& p : points)
    EXPECT_NEAR(scaleAt(p.t), s0 + (0.77f - s0) * p.way, p.tolerance) << "at " << p.t << " s";
  EXPECT_NEAR(title->transform().localScale.y, title->transform().localScale.x, 1e-5f);

  // "rotation" is restarted 5 s into each cycle; its turn then ends.
  scaleAt(17.5f);
  ASSERT_EQ(turns->turnedAt.size(), 3u);
  const float restarts[] = {5.f, 10.8f, 16.6f};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(turns->turnedAt[i] - t0, restarts[i] + rotation->duration, 3 * kDt) << "turn " << i;
}

TEST_F(ShellMainMenuTest, PlayRequestsTheInterstitialBeforeOpeningTheOverlay) {
  for (bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "with the ad-loading manager" : "without it");
    game::MainMenuControl* menu = Open();
    if (!withAds) world.Destroy(game::AdLoadingManager::instance->gameObject());
    Frames(1);
    gEvents.clear();
    menu->PlayButtonClicked();
    std::vector<std::string> expected = {"LoadingCanvas"};
    if (withAds) expected.insert(expected.begin(), "AdCanvas");
    EXPECT_EQ(gEvents, expected);
    EXPECT_TRUE(menu->LoadingObj->activeSelf());
    EXPECT_EQ(overlay->LoadNextScene, "04_CharacterSelection");
    EXPECT_FALSE(store().HasKey("HomeButtonClicked"));
  }
}

TEST_F(ShellMainMenuTest, CountryButtonOpensTheCountryScreenWithoutAnAd) {
  game::MainMenuControl* menu = Open();
  game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
  ASSERT_NE(ads, nullptr);
  Frames(1);
  gEvents.clear();
  menu->CountryButtonclciked();
  EXPECT_EQ(gEvents, std::vector<std::string>{"LoadingCanvas"});
  EXPECT_FALSE(ads->AdCanvas_Object->activeSelf());
  EXPECT_EQ(overlay->LoadNextScene, "03_CountrySelection");
  EXPECT_EQ(store().GetInt("HomeButtonClicked"), 1);
}

}  // namespace
}  // namespace shelltest
