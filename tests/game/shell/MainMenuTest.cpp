// The main menu: stored flags at start, the title's pulse-and-turn cycle, and
// the two ways on.
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/MainMenuControl.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

class ShellMainMenuTest : public ShellTest {
 protected:
  game::MainMenuControl* MakeMenu() {
    eng::GameObject* o = Detached("MainMenu");
    auto* menu = o->AddComponent<game::MainMenuControl>();
    title = Detached("Title", o);
    title->transform().localScale = {1.3f, 1.3f, 1};
    turns = title->AddComponent<Probe>();
    auto* rotation = title->AddComponent<eng::TweenAnimation>();
    rotation->id = "rotation";
    rotation->kind = eng::TweenAnimationKind::Rotate;
    rotation->to = {{90, 90, 90}, 1};
    rotation->duration = 0.25f;
    rotation->onComplete = {{title, "Turned"}};
    menu->title = title;
    menu->SelectedFlag = Detached("SelectedFlag", o);
    flag = menu->SelectedFlag->AddComponent<eng::UIImage>();
    for (int i = 0; i < 3; ++i) menu->Flags_Sprites.push_back(MakeSprite("flag" + std::to_string(i)));
    menu->LoadingObj = Detached("Loading", o);
    menu->LoadingObj->SetActive(false);
    menu->LoadingObj->AddComponent<Probe>();
    overlay = menu->LoadingObj->AddComponent<game::LoadingScript>();
    overlay->LoadingBar = menu->LoadingObj->AddComponent<eng::UIImage>();
    overlay->LoadNextScene = "05_Spa";
    world.Begin({o});
    return menu;
  }
  eng::GameObject* title = nullptr;
  Probe* turns = nullptr;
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
    eng::Log::Clear();
    game::MainMenuControl* menu = MakeMenu();
    Frames(1);
    int shown = c.country == -100 ? 0 : c.country;
    if (c.homeAfter == -100)
      EXPECT_FALSE(store().HasKey("HomeButtonClicked"));
    else
      EXPECT_EQ(store().GetInt("HomeButtonClicked"), c.homeAfter);
    EXPECT_EQ(CountLines("CurrentCountrySelected :" + std::to_string(shown)), 1);
    EXPECT_EQ(flag->sprite, menu->Flags_Sprites[static_cast<size_t>(shown)]);
    EXPECT_FALSE(menu->LoadingObj->activeSelf()) << "the menu waits for a button";
    world.Destroy(menu->gameObject());
    Frames(1);
  }
}

TEST_F(ShellMainMenuTest, TitlePulsesEveryFivePointEightSecondsAndTurnsFiveSecondsIntoEach) {
  MakeMenu();
  Frames(1);  // the menu's first frame: pulse and routine begin here
  const float t0 = Now();
  auto scaleAt = [&](float t) {
    while (Now() - t0 < t - 1e-4f) Frames(1);
    return title->transform().localScale.x;
  };
  struct Point {
    float t, scale, tolerance;
  };
  // Linear from 1.3 to 0.77 in 0.7 s, back and forth three times (4.2 s); idle until the next pulse at 5.8 s.
  const Point points[] = {
      {0.35f, 1.035f, 0.02f}, {0.7f, 0.77f, 0.02f},  {1.05f, 1.035f, 0.02f}, {1.4f, 1.3f, 0.02f},
      {3.5f, 0.77f, 0.02f},   {4.25f, 1.3f, 1e-4f},  {5.f, 1.3f, 1e-4f},     {5.75f, 1.3f, 1e-4f},
      {6.15f, 1.035f, 0.02f}, {6.5f, 0.77f, 0.02f},  {10.05f, 1.3f, 1e-4f},  {12.3f, 0.77f, 0.02f},
  };
  for (const Point& p : points) EXPECT_NEAR(scaleAt(p.t), p.scale, p.tolerance) << "at " << p.t << " s";
  EXPECT_NEAR(title->transform().localScale.y, title->transform().localScale.x, 1e-5f);

  // "rotation" is restarted 5 s into each cycle; its 0.25 s turn then ends.
  scaleAt(17.5f);
  ASSERT_EQ(turns->turnedAt.size(), 3u);
  const float expected[] = {5.25f, 11.05f, 16.85f};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(turns->turnedAt[i] - t0, expected[i], 3 * kDt) << "turn " << i;
}

TEST_F(ShellMainMenuTest, PlayRequestsTheInterstitialBeforeOpeningTheOverlay) {
  for (bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "with the ad-loading manager" : "without it");
    game::AdLoadingManager* ads = withAds ? MakeAdManager() : nullptr;
    game::MainMenuControl* menu = MakeMenu();
    Frames(1);
    gEvents.clear();
    menu->PlayButtonClicked();
    std::vector<std::string> expected = {"Loading"};
    if (withAds) expected.insert(expected.begin(), "AdLoadingManager canvas");
    EXPECT_EQ(gEvents, expected);
    EXPECT_TRUE(menu->LoadingObj->activeSelf());
    EXPECT_EQ(overlay->LoadNextScene, "04_CharacterSelection");
    EXPECT_FALSE(store().HasKey("HomeButtonClicked"));
    world.Destroy(menu->gameObject());
    if (ads) world.Destroy(ads->gameObject());
    Frames(1);
  }
}

TEST_F(ShellMainMenuTest, CountryButtonOpensTheCountryScreenWithoutAnAd) {
  game::AdLoadingManager* ads = MakeAdManager();
  game::MainMenuControl* menu = MakeMenu();
  Frames(1);
  gEvents.clear();
  menu->CountryButtonclciked();
  EXPECT_EQ(gEvents, std::vector<std::string>{"Loading"});
  EXPECT_FALSE(ads->AdCanvas_Object->activeSelf());
  EXPECT_EQ(overlay->LoadNextScene, "03_CountrySelection");
  EXPECT_EQ(store().GetInt("HomeButtonClicked"), 1);
}

}  // namespace
}  // namespace shelltest
