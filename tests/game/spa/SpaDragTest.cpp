// Dragging the spa tools: pick-up, hits on the target zones, the foam rub and the drop.
#include <cmath>

#include "engine/core/GameObject.h"
#include "tests/game/spa/SpaScene.h"

namespace spatest {
namespace {

class SpaDragTest : public SpaScenePlayTest {
 protected:
  // Makes tool n usable as the scene would: tool 1 once the scene's opening has
  // readied it, the other spot tools get their drag behaviour, tool 5 its holder.
  void Ready(int n) {
    if (n == 5) s->holder(5)->SetActive(true);
    else if (n == 1) WaitForToolOne();
    else if (n == 2) c->EnableDrag_Item2();
    else if (n == 3) c->EnableDrag_Item3();
    else if (n == 6) c->EnableDrag_Item6();
  }
  void WaitForToolOne() {
    for (int i = 0; i < 300 && !Drag(1); ++i) Frames(1);
    ASSERT_NE(Drag(1), nullptr) << "the panel's icons came in and tool 1 is still not ready";
  }
  eng::Vec3 Local(int n) { return s->tool(n)->transform().localPosition; }
  game::SpaDrag* Drag(int n) { return s->tool(n)->GetComponent<game::SpaDrag>(); }
  eng::GameObject* WithStrangerAt(eng::Vec2 at) {
    eng::GameObject* o = world.CreateObject("Stranger");
    o->AddComponent<eng::SpriteRenderer>();
    o->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    o->AddComponent<game::SpaDrag>();
    o->transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  // Sets the held tool's offset so that the next frame puts it exactly at `at`,
  // whatever rounding the pointer conversion brings.
  void AimExactly(game::SpaDrag* d, eng::Vec2 at) {
    eng::Vec3 p = eng::Camera::main(world)->ScreenToWorldPoint(world.pointer().position(), 0);
    auto solve = [](float from, float to) {
      float off = to - from;
      for (int i = 0; i < 16 && from + off != to; ++i) off = std::nextafter(off, from + off < to ? INFINITY : -INFINITY);
      return off;
    };
    d->offset.x = solve(p.x, at.x);
    d->offset.y = solve(p.y, at.y);
    ASSERT_EQ(p.x + d->offset.x, at.x);
    ASSERT_EQ(p.y + d->offset.y, at.y);
  }
};

// --- press and release ----------------------------------------------------------------

class SpaDragToolTest : public SpaDragTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpaDragToolTest, PressKeepsThePickUpPlaceHidesTheHintAndLiftsTheTool) {
  const int n = GetParam();
  Ready(n);
  c->CurrentDragItem_Pivot->transform().localPosition = {9, 9, 9};
  for (const eng::ObjectRef& hint : c->DragItems_Indications) hint->SetActive(true);
  PressOn(s->tool(n));
  EXPECT_EQ(c->CurrentDragItem_Pivot->transform().localPosition, s->rest(n));
  for (int h = 1; h <= 6; ++h) EXPECT_EQ(c->DragItems_Indications[h - 1]->activeSelf(), h != n) << "hint " << h;
  EXPECT_EQ(s->order(n), 150);
  EXPECT_EQ(s->audio.Plays("Buttons/1"), 1);
}

TEST_P(SpaDragToolTest, ReleaseOutsideEveryZoneReturnsToThePickUpPlace) {
  const int n = GetParam();
  Ready(n);
  SoundController::Play(s->sound->OtherzSounds, 43);  // the hand rub, left playing by the soap
  SoundController::Play(s->sound->OtherzSounds, 45);  // the foam rub
  PressOn(s->tool(n));
  MoveTo(kAway);
  EXPECT_NEAR(s->tool(n)->transform().position().x, kAway.x, 1e-4);
  Release();
  EXPECT_EQ(Local(n), s->rest(n));
  EXPECT_TRUE(c->DragItems_Indications[n - 1]->activeSelf());
  EXPECT_EQ(s->order(n), 100);
  EXPECT_EQ(s->audio.Plays("GameSounds/22"), n == 6 ? 0 : 1);
  EXPECT_EQ(SpaScene::Playing(&SoundController::OtherzSounds, 45), n != 5);
  EXPECT_EQ(SpaScene::Playing(&SoundController::OtherzSounds, 43), n != 6);
  EXPECT_FALSE(GM::Pimple_1 || GM::PimpleExtract_1 || GM::CreamTool_1 || GM::FoundationBase_1 || GM::FoamTool);
}

INSTANTIATE_TEST_SUITE_P(Spa, SpaDragToolTest, ::testing::Values(1, 2, 3, 5, 6),
                         [](const auto& info) { return "Tool" + std::to_string(info.param); });

TEST_F(SpaDragTest, ToolWithAnUnknownNameFollowsThePointerOnly) {
  eng::GameObject* o = WithStrangerAt({3, -1});
  c->CurrentDragItem_Pivot->transform().localPosition = {9, 9, 9};
  PressOn(o);
  MoveTo(s->SpotCentre(1));
  Release();
  EXPECT_NEAR(o->transform().position().x, s->SpotCentre(1).x, 1e-4);
  EXPECT_NEAR(o->transform().position().y, s->SpotCentre(1).y, 1e-4);
  EXPECT_EQ(c->CurrentDragItem_Pivot->transform().localPosition, (eng::Vec3{9, 9, 9}));
  EXPECT_FALSE(GM::Pimple_1);
  EXPECT_TRUE(s->audio.played.empty());
}

// --- hits ------------------------------------------------------------------------------

struct HitCase {
  const char* name;
  int tool;
  bool* spots[3];
  bool* toolFlag;
  eng::Vec2 place2;    // where the handler puts the tool for spot 2
  const char* state2;  // the animation that then moves it from there; none for tool 1
};

void PrintTo(const HitCase& p, std::ostream* os) { *os << p.name; }

class SpaDragHitTest : public SpaDragTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SpaDragHitTest, EachZoneHandsItsSpotToTheController) {
  const HitCase& p = GetParam();
  Ready(p.tool);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    // After the first spot the scene's own completion test hands the tool back.
    ASSERT_NE(Drag(p.tool), nullptr);
    PressOn(s->tool(p.tool));
    MoveTo(s->SpotCentre(k));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(*p.spots[j - 1], j <= k) << "spot " << j;
    EXPECT_FALSE(c->PimpleCirlces[k - 1]->activeSelf());
    EXPECT_EQ(Drag(p.tool), nullptr);
    Release();
    Frames(90);  // the tool's move or animation, then the spot's pop
  }
}

TEST_P(SpaDragHitTest, DoneToolIgnoresItsZones) {
  const HitCase& p = GetParam();
  *p.toolFlag = true;
  Ready(p.tool);
  PressOn(s->tool(p.tool));
  for (int k = 1; k <= 3; ++k) MoveTo(s->SpotCentre(k));
  for (bool* f : p.spots) EXPECT_FALSE(*f);
  EXPECT_NE(Drag(p.tool), nullptr);
}

// Two zones laid over each other: both spots in one frame, spot 1 first.
TEST_P(SpaDragHitTest, OverlappingZonesAreBothDoneInSpotOrder) {
  const HitCase& p = GetParam();
  c->DragItem_TargetOjects[1]->transform().localPosition = c->DragItem_TargetOjects[0]->transform().localPosition;
  Ready(p.tool);
  PressOn(s->tool(p.tool));
  MoveTo(s->SpotCentre(1));
  EXPECT_TRUE(*p.spots[0]);
  EXPECT_TRUE(*p.spots[1]);
  EXPECT_FALSE(*p.spots[2]);
  EXPECT_FALSE(c->PimpleCirlces[0]->activeSelf());
  EXPECT_FALSE(c->PimpleCirlces[1]->activeSelf());
  if (p.state2) {
    EXPECT_EQ(s->animator(p.tool)->currentState(), p.state2);  // it started from place2 this frame
  } else {
    EXPECT_EQ(Local(p.tool), (eng::Vec3{p.place2.x, p.place2.y, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spa, SpaDragHitTest,
    ::testing::Values(
        HitCase{"Pimples", 1, {&GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3}, &GM::Item_1_Dragged, {-1, 1}, nullptr},
        HitCase{"Extraction", 2, {&GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3},
                &GM::Item_2_Dragged, {-2.27f, 2.6f}, "PimpleExtract_Anim2"},
        HitCase{"Cream", 3, {&GM::CreamTool_1, &GM::CreamTool_2, &GM::CreamTool_3}, &GM::Item_3_Dragged,
                {-2.37f, -5.43f}, "CreamToolAnimation_2"},
        HitCase{"Foundation", 6, {&GM::FoundationBase_1, &GM::FoundationBase_2, &GM::FoundationBase_3},
                &GM::Item_6_Dragged, {-2.7f, 5.75f}, "FoundationBase2_Animation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpaDragTest, ZoneEdgesAreOutsideTheZone) {
  const eng::Bounds zone = s->ZoneBounds(0);
  const eng::Vec2 mid = zone.center();
  struct Edge {
    eng::Vec2 at, outside;  // a point on the edge, and one a little outside it
  };
  const Edge edges[] = {{{zone.min.x, mid.y}, {zone.min.x - 0.1f, mid.y}},
                        {{zone.max.x, mid.y}, {zone.max.x + 0.1f, mid.y}},
                        {{mid.x, zone.min.y}, {mid.x, zone.min.y - 0.1f}},
                        {{mid.x, zone.max.y}, {mid.x, zone.max.y + 0.1f}}};
  Ready(1);
  PressOn(s->tool(1));
  for (const Edge& e : edges) {
    SCOPED_TRACE(::testing::Message() << e.at.x << ", " << e.at.y);
    MoveTo(e.outside);  // the pointer near the edge, so that an offset can land the tool on it exactly
    AimExactly(Drag(1), e.at);
    Frames(1);
    // The zone test takes the point itself; the tool's read-back passes through its holder's scale.
    ASSERT_NEAR(s->tool(1)->transform().position().x, e.at.x, 1e-5);
    ASSERT_NEAR(s->tool(1)->transform().position().y, e.at.y, 1e-5);
    EXPECT_FALSE(GM::Pimple_1);
  }
  // A hair inside counts.
  MoveTo(edges[0].outside);
  AimExactly(Drag(1), {std::nextafter(zone.min.x, mid.x), mid.y});
  Frames(1);
  EXPECT_TRUE(GM::Pimple_1);
}

TEST_F(SpaDragTest, HitToolStaysWhereTheHandlerPutItAndGetsNoRelease) {
  Ready(1);
  PressOn(s->tool(1));
  MoveTo(s->SpotCentre(1));
  ASSERT_TRUE(GM::Pimple_1);
  const eng::Vec3 placed{-0.561f, 0.331f, 0};
  EXPECT_EQ(Local(1), placed);
  Release();
  EXPECT_EQ(Local(1), placed);  // still in the hit tween's start delay
  EXPECT_FALSE(c->DragItems_Indications[0]->activeSelf());
  EXPECT_EQ(s->audio.Plays("GameSounds/22"), 0);
  for (auto& comp : s->tool(1)->components()) EXPECT_EQ(dynamic_cast<game::SpaDrag*>(comp.get()), nullptr);

  // The next pick-up starts from where the hit left the tool.
  Frames(30);
  c->CheckAll_Pimple_DragItem1();
  const eng::Vec3 settled = Local(1);
  EXPECT_NEAR(settled.x, -0.642f, 1e-5);
  PressOn(s->tool(1));
  MoveTo(kAway);
  Release();
  EXPECT_EQ(Local(1), settled);
}

TEST_F(SpaDragTest, DoneSpotIsSkippedOnTheNextPass) {
  Ready(1);
  PressOn(s->tool(1));
  MoveTo(s->SpotCentre(1));
  Release();
  Frames(30);
  ASSERT_EQ(s->audio.Plays("Buttons/2"), 1);
  c->PimpleCirlces[0]->SetActive(true);
  c->CheckAll_Pimple_DragItem1();
  PressOn(s->tool(1));
  MoveTo(s->SpotCentre(1));
  EXPECT_EQ(s->audio.Plays("Buttons/2"), 1);
  EXPECT_TRUE(c->PimpleCirlces[0]->activeSelf());
  EXPECT_NE(Drag(1), nullptr);
  MoveTo(s->SpotCentre(2));  // the drag is still live
  EXPECT_TRUE(GM::Pimple_2);
  EXPECT_EQ(s->audio.Plays("Buttons/2"), 2);
}

// --- the foam rub (tool 5) ------------------------------------------------------------------

class SpaFoamTest : public SpaDragTest {
 protected:
  void SetUp() override {
    SpaDragTest::SetUp();
    c->SoapAnimationsCompleted();  // tool 5 shown, rub sound armed
    SoundController::Play(s->sound->OtherzSounds, 43);
    const float start[4] = {0.95f, 0.9f, 0.9f, 1};  // image 3 starts apart: it must follow image 0
    for (int i = 0; i < 4; ++i) SetAlpha(c->SoapImages_Objs[i].get(), start[i]);
  }
  float Soap(int i) { return Alpha(c->SoapImages_Objs[i].get()); }
};

TEST_F(SpaFoamTest, SoapFadesOnlyInsideTheFaceZoneWhetherMovedOrNot) {
  PressOn(s->tool(5));
  EXPECT_FLOAT_EQ(Soap(0), 0.95f);
  EXPECT_TRUE(c->DustImages_Obj->activeSelf());
  MoveTo(s->FaceCentre());
  EXPECT_FALSE(c->DustImages_Obj->activeSelf());
  EXPECT_NEAR(Soap(0), 0.946f, 1e-6);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Soap(i), Soap(0) - 0.004f) << "image " << i;
  Frames(10);  // resting inside
  EXPECT_NEAR(Soap(0), 0.906f, 1e-5);
  MoveTo(kAway);
  float paused = Soap(0);
  Frames(10);
  EXPECT_EQ(Soap(0), paused);
  EXPECT_NEAR(paused, 0.906f, 1e-5);
  EXPECT_FALSE(c->DustImages_Obj->activeSelf());
  EXPECT_FALSE(GM::FoamTool);
}

TEST_F(SpaFoamTest, RubEndsOnceImageZeroIsAt0104OrLess) {
  PressOn(s->tool(5));
  MoveTo(s->FaceCentre());
  Frames(210);  // 211 frames inside: image 0 at 0.106
  EXPECT_NEAR(Soap(0), 0.106f, 1e-4);
  EXPECT_FALSE(GM::FoamTool);
  EXPECT_TRUE(c->SoapImages_Obj->activeSelf());
  EXPECT_TRUE(SpaScene::Playing(&SoundController::OtherzSounds, 45));
  Frames(1);  // 212: image 0 at 0.102, image 3 below 0.1
  EXPECT_TRUE(GM::FoamTool);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Soap(i), 0.f) << "image " << i;
  EXPECT_FALSE(SpaScene::Playing(&SoundController::OtherzSounds, 43));
  EXPECT_FALSE(SpaScene::Playing(&SoundController::OtherzSounds, 45)) << "no release comes to stop the rub loop";
  // MoveOut_Item5: icon 4 ticked, tool 5 sent off, the face cleared.
  EXPECT_TRUE(c->Step1_iconsTicks[3]->activeSelf());
  for (const eng::ObjectRef& o : {c->DustImages_Obj, c->SoapImages_Obj, c->CreamImages_Obj, c->Face_CircleIndication})
    EXPECT_FALSE(o->activeSelf()) << o->name;
  EXPECT_EQ(Drag(5), nullptr);
  EXPECT_EQ(s->tool(5)->GetComponent<eng::BoxCollider2D>(), nullptr);
  Release();
  EXPECT_EQ(s->audio.Plays("GameSounds/22"), 0);
  Settle();
  EXPECT_EQ(s->Restarts(s->holder(5), "MoveOuside_DragItem5"), 1);
  EXPECT_EQ(s->Restarts(c->Step1_icons[3].get(), "ScaleOff_Icon4"), 1);
  // Tool 5 can no longer be picked up.
  PressOn(s->tool(5));
  EXPECT_EQ(world.pointer().pressedObject(), nullptr);
}

TEST_F(SpaFoamTest, RubSoundPlaysOncePerTreatmentAndAReleaseStopsIt) {
  ASSERT_TRUE(ASMR::PlayRubSound);
  PressOn(s->tool(5));
  EXPECT_EQ(s->audio.Plays("OtherzSounds/45"), 0);  // not yet inside
  MoveTo(s->FaceCentre());
  Frames(5);
  EXPECT_EQ(s->audio.Plays("OtherzSounds/45"), 1);
  EXPECT_FALSE(ASMR::PlayRubSound);
  EXPECT_TRUE(SpaScene::Playing(&SoundController::OtherzSounds, 45));
  Release();
  EXPECT_FALSE(SpaScene::Playing(&SoundController::OtherzSounds, 45));
  float before = Soap(0);
  PressOn(s->tool(5));
  MoveTo(s->FaceCentre());
  Frames(5);
  EXPECT_EQ(s->audio.Plays("OtherzSounds/45"), 1);
  EXPECT_NEAR(Soap(0), before - 6 * 0.004f, 1e-5);
}

}  // namespace
}  // namespace spatest
