// The ad-loading overlay: three seconds on screen per request, one manager
// for the whole run.
#include "game/ads/AdLoadingManager.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

using game::AdLoadingManager;

// The shipped manager, as the first scene brings it.
class AdLoadingManagerTest : public ShellTest {
 protected:
  AdLoadingManager* FirstScene() {
    EXPECT_TRUE(world.LoadSceneNow("01_Splash"));
    Frames(1);
    EXPECT_NE(AdLoadingManager::instance, nullptr);
    return AdLoadingManager::instance.get();
  }
  // Shown wants both objects on and Hidden wants both off, so an overlay with just one of them
  // active fails either check.
  static bool Shown(AdLoadingManager* m) { return m->AdCanvas_Object->activeSelf() && m->AdLoading_Object->activeSelf(); }
  static bool Hidden(AdLoadingManager* m) {
    return !m->AdCanvas_Object->activeSelf() && !m->AdLoading_Object->activeSelf();
  }
};

TEST_F(AdLoadingManagerTest, TwoCallsASecondApartHideThreeSecondsAfterTheFirstAndAgainAfterTheSecond) {
  AdLoadingManager* m = FirstScene();
  ASSERT_TRUE(Hidden(m));
  m->ShowInterstitial_AD();
  EXPECT_TRUE(Shown(m));
  RunFor(1);
  m->ShowInterstitial_AD();
  EXPECT_TRUE(Shown(m));
  // This stops two kDt short of the first call's 3 s mark, and the next run ends two kDt past it,
  // which leaves room for rounding in the frame count.
  RunFor(2 - 2 * kDt);
  EXPECT_TRUE(Shown(m));
  RunFor(4 * kDt);
  EXPECT_TRUE(Hidden(m)) << "3 s after the first call";
  // Shown again by hand: the second call's own wait still hides it.
  m->AdCanvas_Object->SetActive(true);
  m->AdLoading_Object->SetActive(true);
  // The clock stands at 3 s + 2 kDt, so this reaches 4 s - 2 kDt, just before the second call's
  // wait ends at 4 s.
  RunFor(1 - 4 * kDt);
  EXPECT_TRUE(Shown(m));
  RunFor(4 * kDt);
  EXPECT_TRUE(Hidden(m)) << "3 s after the second call";
}

TEST_F(AdLoadingManagerTest, WaitFollowsTheGameTimeScale) {
  AdLoadingManager* m = FirstScene();
  world.time().timeScale = 0.5f;
  m->ShowInterstitial_AD();
  // At half speed the 3 s wait takes 6 s of frames.
  RunFor(6 - 2 * kDt);
  EXPECT_TRUE(Shown(m));
  RunFor(4 * kDt);
  EXPECT_TRUE(Hidden(m));
}

TEST_F(AdLoadingManagerTest, LaterCopyRemovesItselfAndTheFirstServesWithItsOwnOverlay) {
  AdLoadingManager* first = FirstScene();
  // The probe sits on the first manager's own canvas, so the "AdCanvas" event below proves which
  // overlay was switched on.
  first->AdCanvas_Object->AddComponent<Probe>();
  ASSERT_TRUE(world.LoadSceneNow("02_MainMenu"));  // brings a copy of its own
  // Both managers exist until the next frame, when the copy is gone.
  EXPECT_EQ(world.FindObjectsOfType<AdLoadingManager>().size(), 2u);
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<AdLoadingManager>().size(), 1u);
  ASSERT_EQ(AdLoadingManager::instance, first);
  // Drops whatever the probe recorded before the call under test.
  gEvents.clear();
  AdLoadingManager::instance->ShowInterstitial_AD();
  EXPECT_EQ(gEvents, std::vector<std::string>{"AdCanvas"});
  EXPECT_TRUE(Shown(first));
  EXPECT_TRUE(first->gameObject()->survivesSceneLoad());
}

TEST_F(AdLoadingManagerTest, RequestJustBeforeASceneChangeStillHidesInTheNewScene) {
  AdLoadingManager* m = FirstScene();
  m->ShowInterstitial_AD();
  // The change happens in the following frame, so the wait starts in the old scene and must
  // outlive it.
  world.LoadScene("02_MainMenu");
  Frames(1);
  ASSERT_TRUE(SceneShown("02_MainMenu"));
  EXPECT_EQ(AdLoadingManager::instance, m);
  EXPECT_TRUE(Shown(m));
  RunFor(3);
  EXPECT_TRUE(Hidden(m));
}

}  // namespace
}  // namespace shelltest
