// The dress-up's reload button in the shipped scenes: like home it asks for the
// interstitial first, then opens its own overlay, which plays the dress-up afresh.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/game/ShippedSceneTest.h"

namespace {

class ReloadButtonTest : public test::ShippedSceneTest {};

TEST_F(ReloadButtonTest, AsksForTheInterstitialThenOpensTheOverlayThatReplays) {
  // The ad-loading manager comes with the splash and serves the whole run.
  ASSERT_TRUE(world.LoadSceneNow("01_Splash")) << Errors();
  Frames(2);
  game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(world.LoadSceneNow("06_Dressup")) << Errors();
  Frames(2);
  Seconds(4);  // the interstitial asked for at the start has gone
  ASSERT_FALSE(ads->AdCanvas_Object->activeSelf());

  world.Find("Buttons/Reload")->GetComponent<eng::Button>()->Click();
  EXPECT_TRUE(ads->AdCanvas_Object->activeSelf()) << "the interstitial is asked for";
  eng::GameObject* reload = world.Find("ReloadLoadingCanvas");
  ASSERT_NE(reload, nullptr);
  EXPECT_TRUE(reload->activeSelf());
  EXPECT_EQ(reload->GetComponent<game::LoadingScript>()->LoadNextScene, "06_Dressup");
  EXPECT_FALSE(world.Find("LoadingCanvas")->activeSelf()) << "the home overlay stays shut";
}

}  // namespace
