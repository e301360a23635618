// The loading overlay, the splash router, the fixed-stop loader, the storage
// permission and the process-wide game state.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/platform/IDevice.h"
#include "engine/ui/UIImage.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/Permissions.h"
#include "game/shell/Splash.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

// These overlays are built by hand instead of taken from a shipped scene, so each test picks its
// own speed and target.
class ShellOverlayTest : public ShellTest {
 protected:
  using ShellTest::ShellTest;
  // An overlay with its bar on a child and a hidden object to show instead of loading.
  game::LoadingScript* MakeOverlay(const std::string& target, float speed) {
    eng::GameObject* o = Detached("Loading");
    auto* overlay = o->AddComponent<game::LoadingScript>();
    overlay->LoadingBar = Detached("Bar", o)->AddComponent<eng::UIImage>();
    overlay->speed = speed;
    overlay->LoadNextScene = target;
    // The next object is made outside the overlay's own tree, so it can stay visible when the
    // overlay hides itself.
    next = world.CreateObject("Next");
    next->SetActive(false);
    overlay->Active_NextObject = next;
    // The overlay comes to life only here, after its bar, speed, target and next object are set,
    // so its first activation already sees them all.
    world.Begin({o});
    return overlay;
  }
  // Seconds of frames until `done` holds (or `limit` passes).
  float SecondsUntil(const std::function<bool()>& done, float limit = 30) {
    // The condition is tested before each frame, so one that already holds gives 0, and the result
    // can run over by up to a frame. Running into the limit fails nothing here: the caller's
    // comparison with the expected time has to catch it.
    float start = Now();
    while (!done() && Now() - start < limit) Frames(1);
    return Now() - start;
  }
  eng::GameObject* next = nullptr;
};

TEST_F(ShellOverlayTest, FillTakesOneOverSpeedSecondsThenTheTargetReplacesTheScene) {
  for (float speed : {0.1f, 0.5f, 2.f, 4.f}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    game::LoadingScript* overlay = MakeOverlay("02_MainMenu", speed);
    eng::UIImage* bar = overlay->LoadingBar.get();
    float full = 1 / speed;
    // Half of 1/speed fills half the bar at any speed: at 0.1 that is 5 of 10 seconds, at 4 it is
    // 0.125 of 0.25.
    RunFor(full / 2);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(SceneShown("02_MainMenu"));
    // The half already run is added back, so t counts from the overlay's beginning.
    float t = full / 2 + SecondsUntil([&] { return SceneShown("02_MainMenu"); });
    // Full after 1/speed; the load follows on the next frame, applied once that frame is over.
    EXPECT_NEAR(t, full, 2.5f * kDt);
    EXPECT_EQ(world.Find("Loading"), nullptr) << "the overlay goes with its scene";
    world.LoadSceneNow("04_CharacterSelection");  // a clean scene for the next row
  }
}

// A content folder of its own: a broken scene cannot ship. "Start" is a scene to begin on.
class ShellBrokenTargetTest : public ShellOverlayTest {
 protected:
  ShellBrokenTargetTest() : ShellOverlayTest({}, Content()) {}
  // Static because it runs for the base class's arguments, before the fixture exists. The folder
  // is a static local, so it outlives the single test and is still there whenever the world reads
  // a scene from it.
  static std::string Content() {
    static test::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    // The text is well-formed JSON; what keeps the scene from loading is the string given for
    // "active".
    std::ofstream(dir / "scenes/Broken.json") << R"({"objects":[{"name":"A","active":"yes"}]})";
    std::ofstream(dir / "scenes/Start.json") << R"({"objects":[{"name":"Start"}]})";
    return dir.str();
  }
};

TEST_F(ShellBrokenTargetTest, ABrokenTargetIsReportedOnceAndTheOverlayGetsOutOfTheWay) {
  world.LoadSceneNow("Start");
  game::LoadingScript* overlay = MakeOverlay("Broken", 2);
  eng::GameObject* self = overlay->gameObject();
  // At speed 2 the bar is full after 0.5 s. The other 1.5 s give an overlay that kept retrying
  // time to add more reports, which the count below would show.
  RunFor(2);
  EXPECT_FALSE(self->activeSelf()) << "the player is not left behind the overlay";
  EXPECT_EQ(world.sceneName(), "Start");
  int reports = 0;
  for (const std::string& line : eng::Log::Lines()) reports += line.find("scenes/Broken.json") != std::string::npos;
  EXPECT_EQ(reports, 1);
  self->SetActive(true);
  RunFor(2);
  EXPECT_FALSE(self->activeSelf()) << "shown again, it tries again once";
}

// At 0.5 per second, 1.5 s fill the bar to 0.75. Switching the overlay on again must empty the bar
// within the call itself, before a frame runs, and then take the full 2 s rather than the 0.5 s
// that were left.
TEST_F(ShellOverlayTest, EveryActivationStartsFromAnEmptyBar) {
  game::LoadingScript* overlay = MakeOverlay("02_MainMenu", 0.5f);  // 2 s to fill
  RunFor(1.5f);
  EXPECT_NEAR(overlay->LoadingBar->fillAmount(), 0.75f, 0.02f);
  overlay->gameObject()->SetActive(false);
  RunFor(1);
  EXPECT_NEAR(overlay->LoadingBar->fillAmount(), 0.75f, 0.02f) << "a hidden overlay does not fill";
  overlay->gameObject()->SetActive(true);
  EXPECT_EQ(overlay->LoadingBar->fillAmount(), 0.f);
  EXPECT_NEAR(SecondsUntil([&] { return SceneShown("02_MainMenu"); }), 2.f, 2.5f * kDt);
}

TEST_F(ShellOverlayTest, EmptyTargetShowsTheNextObjectAndHidesItselfWithoutLoading) {
  game::LoadingScript* overlay = MakeOverlay("", 2);
  eng::GameObject* self = overlay->gameObject();
  EXPECT_NEAR(SecondsUntil([&] { return !self->activeSelf(); }), 0.5f, 2.5f * kDt);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(overlay->LoadingBar->fillAmount(), 1.f);

  // Once hidden it does nothing more: the next object stays as the screen leaves it.
  next->SetActive(false);
  // The next object is hidden by hand, so an overlay still at work after its own hiding would give
  // itself away by showing it again.
  RunFor(3);
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(self->activeSelf());
  EXPECT_EQ(world.sceneName(), "");
  for (const std::string& line : eng::Log::Lines()) EXPECT_EQ(line.find("scene \""), std::string::npos) << line;

  // A full overlay switched on again fills from empty once more.
  self->SetActive(true);
  EXPECT_EQ(overlay->LoadingBar->fillAmount(), 0.f);
  EXPECT_NEAR(SecondsUntil([&] { return !self->activeSelf(); }), 0.5f, 2.5f * kDt);
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(ShellOverlayTest, FullBarCallsTheLiveAdManagerBeforeLoading) {
  struct Case {
    const char* name;
    bool ads, adsActive;
    std::vector<std::string> calls;
  };
  // An ad manager that exists on an inactive object must be passed over just like a missing one,
  // and in all three rows the target still loads on time.
  const Case cases[] = {
      {"no ad manager", false, false, {}},
      {"live ad manager", true, true, {"Show_SmallBanner1 in 04_CharacterSelection", "HideMediumBannerEvent in 04_CharacterSelection"}},
      {"ad manager on a hidden object", true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.LoadSceneNow("04_CharacterSelection");
    FakeAds* ads = nullptr;
    eng::GameObject* adsObject = nullptr;
    if (c.ads) {
      adsObject = world.CreateObject("Ads");
      // Kept across the load so that its recorded calls can be read once the new scene is open.
      // For the same reason no load removes it, and each row has to destroy its own.
      world.DontDestroyOnLoad(adsObject);
      ads = adsObject->AddComponent<FakeAds>();
      adsObject->SetActive(c.adsActive);
    }
    MakeOverlay("05_Spa", 4);
    EXPECT_NEAR(SecondsUntil([&] { return SceneShown("05_Spa"); }), 0.25f, 2.5f * kDt);
    if (ads) {
      // Both calls are made while the old scene is still open, in this order.
      EXPECT_EQ(ads->calls, c.calls);
      world.Destroy(adsObject);
      Frames(1);
    }
  }
}

class ShellSplashTest : public ShellTest {};

TEST_F(ShellSplashTest, StoredProfileFlagRoutesOnTheFrameAfterTheFirst) {
  struct Case {
    const char* name;
    bool stored;
    int value;
    const char* target;
  };
  // Only a stored 1 leads to the menu. A missing key and each other value, negative or above 1,
  // lead to the country screen.
  const Case cases[] = {
      // The store keeps what earlier rows wrote, so the fresh install comes first.
      {"fresh install", false, 0, "03_CountrySelection"}, {"saved profile", true, 1, "02_MainMenu"},
      {"stored 0", true, 0, "03_CountrySelection"},       {"stored 2", true, 2, "03_CountrySelection"},
      {"stored -1", true, -1, "03_CountrySelection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) store().SetInt("CountrySelectedPanel", c.value);
    ASSERT_TRUE(world.LoadSceneNow("01_Splash"));
    auto* splash = world.FindObjectOfType<game::Splash>();
    ASSERT_NE(splash, nullptr);
    eng::GameObject* loading = splash->LoadingObj.get();
    auto* overlay = loading->GetComponent<game::LoadingScript>();
    // Copied as a string because it is compared at the end of the row, when the overlay has
    // already gone with the splash scene.
    const std::string start = overlay->LoadNextScene;  // the scene's starting value
    overlay->LoadNextScene = "05_Spa";                 // one neither route takes, to see when the router writes
    // The first frame must leave the marker alone and the second must replace it. That is still in
    // time, since the overlay reads its target only when its bar is full.
    Frames(1);
    EXPECT_EQ(overlay->LoadNextScene, "05_Spa");
    Frames(1);
    EXPECT_EQ(overlay->LoadNextScene, c.target);
    EXPECT_TRUE(loading->activeSelf()) << "the splash scene's overlay is already running";
    // The extra 0.1 s covers the frames in which the full bar asks for the load and the scene is
    // swapped.
    RunFor(1 / overlay->speed + 0.1f);
    EXPECT_TRUE(SceneShown(c.target));
    EXPECT_EQ(store().GetInt("CountrySelectedPanel"), c.value) << "routing writes nothing";
    EXPECT_EQ(start, "03_CountrySelection") << "a first run that never routed still goes the first-run way";
  }
}

class ShellLoadingSceneTest : public ShellTest {
 protected:
  game::LoadingScene* MakeStop(const std::string& name, const std::string& target) {
    eng::GameObject* o = Detached(name);
    auto* stop = o->AddComponent<game::LoadingScene>();
    stop->SceneName = target;
    world.Begin({o});
    return stop;
  }
};

// The first stop registers itself as soon as it begins, without waiting for a frame. The copy
// arrives 2 s later and has to be gone after one more frame, leaving the first one's registration
// and its running time untouched.
TEST_F(ShellLoadingSceneTest, LoadsAfterFourPointOneSecondsAndALaterCopyRemovesItself) {
  game::LoadingScene* first = MakeStop("Stop", "02_MainMenu");
  EXPECT_EQ(game::LoadingScene::instance, first);
  RunFor(2);
  MakeStop("Stop copy", "03_CountrySelection");
  Frames(1);
  EXPECT_EQ(world.Find("Stop copy"), nullptr);
  EXPECT_EQ(game::LoadingScene::instance, first);

  // The 2 s and the single frame already run are taken off, so this ends at 4.0 s, just before the
  // load. The next 0.2 s pass the 4.1 s mark.
  RunFor(4.f - 2 - kDt);
  EXPECT_EQ(world.sceneName(), "");
  RunFor(0.2f);
  EXPECT_TRUE(SceneShown("02_MainMenu"));
  EXPECT_EQ(world.Find("Stop"), first->gameObject()) << "the stop survives the load it made";
  // Longer than a full wait of 4.1 s, so a copy that was still counting would have loaded its
  // scene by now.
  RunFor(10);
  EXPECT_TRUE(SceneShown("02_MainMenu")) << "the copy never loads its scene";
}

class ShellPermissionsTest : public ShellTest {
 protected:
  // The base class is built before the device member, so only the address is handed over here; the
  // device must not be called until the fixture is complete.
  ShellPermissionsTest() : ShellTest({.device = &device}) {}
  FakeDevice device;
};

TEST_F(ShellPermissionsTest, AsksForStorageOnEveryEnableWhileNotGranted) {
  for (bool granted : {false, true}) {
    SCOPED_TRACE(granted ? "granted" : "not granted");
    device.granted = granted;
    device.asked.clear();
    eng::GameObject* o = world.CreateObject("Permissions");
    // Adding the component to an active object enables it once, and switching the object off and
    // on enables it a second time. That makes two requests while storage is not granted, and none
    // once it is.
    o->AddComponent<game::Permissions>();
    o->SetActive(false);
    o->SetActive(true);
    std::vector<std::string> expected;
    if (!granted) expected = {"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"};
    EXPECT_EQ(device.asked, expected);
    world.Destroy(o);
    Frames(1);
  }
}

// There is nothing to compare here: the test passes if the component starts and runs a frame in a
// world without a device.
TEST_F(ShellTest, PermissionsWithoutADeviceAskNobodyAndNothingBreaks) {
  world.CreateObject("Permissions")->AddComponent<game::Permissions>();
  Frames(1);
}

class ShellGameManagerTest : public ShellTest {};

TEST_F(ShellGameManagerTest, ValuesStartFreshEachRunAndInstanceIsMadeOnce) {
  using game::GameManager;
  // Each value set here differs from its fresh one, so a static left out of the reset would show
  // below.
  GameManager::Doll_Selected = 2;
  GameManager::Pimple_2 = true;
  GameManager::Item_10_Dragged = true;
  GameManager::GameplayCompleted = true;
  GameManager::CurrentCountrySelected = 7;
  GameManager::BackgroundNumber = 4;
  GameManager::muteSounds();
  EXPECT_TRUE(GameManager::isMute);
  GameManager::unMuteSounds();
  EXPECT_FALSE(GameManager::isMute);
  // Muted again because the unmuting above put the flag back to its fresh value, which would hide
  // a missing reset.
  GameManager::muteSounds();
  eng::TypeRegistry::Instance().ResetAllStatics();  // a new process
  EXPECT_EQ(GameManager::Doll_Selected, 0);
  EXPECT_FALSE(GameManager::Pimple_2);
  EXPECT_FALSE(GameManager::Item_10_Dragged);
  EXPECT_FALSE(GameManager::GameplayCompleted);
  EXPECT_EQ(GameManager::CurrentCountrySelected, 0);
  // The background number starts at 1, unlike the other numbers, which start at 0.
  EXPECT_EQ(GameManager::BackgroundNumber, 1);
  EXPECT_FALSE(GameManager::isMute);
  EXPECT_EQ(GameManager::instance, nullptr);

  // The reset left no instance, so this call has to make one, and the second call must return that
  // same object.
  GameManager* made = GameManager::Instance(world);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(GameManager::Instance(world), made);
}

}  // namespace
}  // namespace shelltest
