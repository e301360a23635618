// Holding the soap: the hands rub, the cream fades out and the foam fades in, frame by frame.
#include "engine/core/GameObject.h"
#include "tests/game/spa/SpaScene.h"

namespace spatest {
namespace {

class HandDragTest : public SpaScenePlayTest {
 protected:
  void SetUp() override {
    SpaScenePlayTest::SetUp();
    c->SetActive_Item4();  // the soap and the hands come in after the cream
    for (const eng::ObjectRef& dab : c->CreamOnFace_Objs) {
      dab->SetActive(true);
      SetAlpha(dab.get(), 1);
    }
  }
  eng::GameObject* soap() { return s->tool(4); }
  float Soap(int i) { return Alpha(c->SoapImages_Objs[i].get()); }
  float Cream(int i) { return Alpha(c->CreamOnFace_Objs[i].get()); }
  bool SoapDone() { return c->Step1_iconsTicks[2]->activeSelf(); }
  // Presses the soap and keeps it down for `frames` frames in all, the press frame included.
  void Hold(int frames) {
    PressOn(soap());
    Frames(frames - 1);
  }
};

TEST_F(HandDragTest, PressStartsTheHandsAndTheRubSound) {
  PressOn(soap());
  EXPECT_TRUE(c->HandsOnFace_Obj->GetComponent<eng::Animator>()->enabled());
  EXPECT_FALSE(c->DragItems_Indications[3]->activeSelf());
  for (const eng::ObjectRef& img : c->SoapImages_Objs) EXPECT_TRUE(img->activeSelf()) << img->name;
  EXPECT_TRUE(SpaScene::Playing(&SoundController::OtherzSounds, 43));
  // The press frame is also the first frame of holding.
  EXPECT_NEAR(Soap(0), 0.004f, 1e-6);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Soap(i), Soap(0) + 0.004f) << "image " << i;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Cream(i), 0.996f, 1e-6) << "dab " << i;
  EXPECT_EQ(soap()->transform().localPosition, (eng::Vec3{0, 0, 0}));
}

class HandDragMoveTest : public HandDragTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HandDragMoveTest, FadesEveryFrameWhileHeldMovedOrNot) {
  const bool moving = GetParam();
  PressOn(soap());
  for (int i = 1; i < 50; ++i) {
    if (moving) MoveTo({-2.f + 0.08f * i, 1.f - 0.05f * i});
    else Frames(1);
    ASSERT_EQ(soap()->transform().localPosition, (eng::Vec3{0, 0, 0})) << "frame " << i;
  }
  EXPECT_NEAR(Soap(0), 0.2f, 1e-5);
  EXPECT_NEAR(Cream(2), 0.8f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Spa, HandDragMoveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Moving" : "Still"; });

TEST_F(HandDragTest, SoapTaskEndsOnThe238thFrameFromATransparentFoam) {
  Hold(237);
  EXPECT_FALSE(SoapDone());
  EXPECT_TRUE(s->holder(4)->activeSelf());
  EXPECT_FALSE(s->holder(5)->activeSelf());
  Frames(1);
  EXPECT_TRUE(SoapDone());
  EXPECT_NEAR(Soap(0), 0.952f, 1e-4);
  EXPECT_FALSE(s->holder(4)->activeSelf());
  EXPECT_TRUE(s->holder(5)->activeSelf());
  EXPECT_FALSE(c->HandsOnFace_Obj->activeSelf());
  EXPECT_TRUE(c->Face_CircleIndication->activeSelf());
  EXPECT_TRUE(ASMR::PlayRubSound);
  EXPECT_NEAR(Cream(0), 0.048f, 1e-4);  // the soap does not wait for the cream
  // The soap is gone: no more fading, no release, and the hand rub keeps sounding.
  Frames(5);
  Release();
  EXPECT_NEAR(Soap(0), 0.952f, 1e-4);
  EXPECT_TRUE(SpaScene::Playing(&SoundController::OtherzSounds, 43));
  EXPECT_FALSE(c->DragItems_Indications[3]->activeSelf());
  Settle();
  EXPECT_EQ(s->Restarts(c->Step1_icons[2].get(), "ScaleOff_Icon3"), 1);
}

TEST_F(HandDragTest, ReleasedHoldContinuesFromWhereItStopped) {
  Hold(100);
  Release();
  EXPECT_FALSE(c->HandsOnFace_Obj->GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(c->DragItems_Indications[3]->activeSelf());
  EXPECT_FALSE(SpaScene::Playing(&SoundController::OtherzSounds, 43));
  Frames(20);
  EXPECT_NEAR(Soap(0), 0.4f, 1e-5);
  Hold(137);  // 237 in all
  EXPECT_FALSE(SoapDone());
  Frames(1);
  EXPECT_TRUE(SoapDone());
}

TEST_F(HandDragTest, OtherObjectIsPinnedLower) {
  eng::GameObject* sponge = world.CreateObject("Sponge");
  sponge->transform().localPosition = {3, 1, 0};
  sponge->AddComponent<eng::SpriteRenderer>();
  sponge->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
  sponge->AddComponent<game::HandDrag>();
  PressOn(sponge);
  EXPECT_EQ(sponge->transform().localPosition, (eng::Vec3{0, -3.11f, 0}));
  EXPECT_NEAR(Soap(0), 0.004f, 1e-6);
}

TEST_F(HandDragTest, CreamReachesZeroAfter250FramesAndKeepsFalling) {
  SetAlpha(c->SoapImages_Objs[0].get(), -0.2f);  // keeps the soap task going past 250 frames
  Hold(250);
  ASSERT_FALSE(SoapDone());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Cream(i), 0.f, 1e-4) << "dab " << i;
  Frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Cream(i), -0.004f, 1e-4) << "dab " << i;
}

}  // namespace
}  // namespace spatest
