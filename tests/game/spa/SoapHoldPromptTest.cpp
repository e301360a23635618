// The soap's hold prompt: out with the soap, its gauge filling with the foam, gone with the soap task.
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/spa/SoapHoldPrompt.h"
#include "tests/game/spa/SpaScene.h"

namespace spatest {
namespace {

class SoapHoldPromptTest : public SpaScenePlayTest {
 protected:
  void SetUp() override {
    SpaScenePlayTest::SetUp();
    prompt = world.FindObjectOfType<game::SoapHoldPrompt>();
    ASSERT_NE(prompt, nullptr);
  }
  bool Shown() const { return prompt->Prompt->activeInHierarchy(); }
  float Gauge() const { return prompt->Gauge->fillAmount(); }

  game::SoapHoldPrompt* prompt = nullptr;
};

TEST_F(SoapHoldPromptTest, ShowsWhileTheSoapWaitsAndFillsWithTheFoam) {
  Frames(3);
  EXPECT_FALSE(Shown()) << "no soap on the tray yet";
  c->SetActive_Item4();
  Frames(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Gauge(), 0);

  // Half the foam, then a break: the gauge keeps what the hold built.
  PressOn(s->tool(4));
  Frames(118);
  Release();
  EXPECT_TRUE(Shown());
  EXPECT_NEAR(Gauge(), 119 * 0.004f / game::kSoapFoamDone, 1e-4);
  Frames(5);
  EXPECT_NEAR(Gauge(), 119 * 0.004f / game::kSoapFoamDone, 1e-4);
}

TEST_F(SoapHoldPromptTest, GoesOnTheFrameTheSoapTaskEnds) {
  c->SetActive_Item4();
  Frames(1);
  PressOn(s->tool(4));
  Frames(236);
  EXPECT_TRUE(Shown());
  Frames(1);  // the 238th frame of holding ends the soap task
  EXPECT_FALSE(c->Items[3]->activeSelf());
  EXPECT_FALSE(Shown());
  Release();
  Frames(3);
  EXPECT_FALSE(Shown()) << "the sponge's turn has no soap prompt";
}

}  // namespace
}  // namespace spatest
