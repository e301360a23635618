// The spa task handlers: hits on a spot, the spot effects, the completion
// tests, and the relay that hands animation events to the controller.
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "game/spa/CurrentAnimationCompleted.h"
#include "tests/game/spa/SpaScene.h"

namespace spatest {
namespace {

// Calls the spa controller's handlers directly, without playing a drag, and checks what they leave
// in the scene, the counting audio and device fakes, and the tween list. Tables of cases hold
// pointers to handlers, object lists and flags, so one test body serves several spots or tools.
// Most checks follow the call at once; tweened results are read after counted frames or after
// Settle. The relay tests work differently: they build a new world per run, act on it once, and
// compare the worlds as text.
class AsmrTaskTest : public SpaScenePlayTest {
 protected:
  eng::Vec3 Local(int n) { return s->tool(n)->transform().localPosition; }
};

// --- tool 1 ----------------------------------------------------------------------

struct PimpleCase {
  int spot;
  void (ASMR::*hit)();
  eng::Vec2 place, target;
  bool vibrates;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as the raw bytes of PimpleCase.
void PrintTo(const PimpleCase& p, std::ostream* os) { *os << "spot " << p.spot; }

// TEST_P needs a class that is both a fixture and a parameter source; the first base brings the
// spa scene, the second GetParam().
class AsmrPimpleHitTest : public AsmrTaskTest, public ::testing::WithParamInterface<PimpleCase> {};

TEST_P(AsmrPimpleHitTest, PlacesTheToolThenTweensAndOpensThePimpleAtTheEnd) {
  const PimpleCase& p = GetParam();
  // Spots count from 1, the controller's object lists from 0: spot 3 checks index 2.
  const int k = p.spot - 1;
  SR(s->tool(1))->sortingOrder = 150;  // as while held
  (c->*p.hit)();
  // No frame runs between the hit and these four checks, so hiding the circle, placing the tool,
  // lowering its order from 150 to 100 and playing the sound must all happen inside the call
  // itself.
  EXPECT_FALSE(c->PimpleCirlces[k]->activeSelf());
  EXPECT_EQ(Local(1), (eng::Vec3{p.place.x, p.place.y, 0}));
  EXPECT_EQ(s->order(1), 100);
  EXPECT_EQ(s->audio.Plays("Buttons/2"), 1);

  // With this step the checks fall after 4, 6, 19 and 21 frames, that is at 0.08, 0.12, 0.38 and
  // 0.42 s. They bracket the start of the movement and its end, so a change to the tween's delay
  // or duration in the handler needs new frame counts here.
  constexpr float dt = 0.02f;
  Frames(4, dt);  // 0.08 s: still in the start delay
  EXPECT_EQ(Local(1), (eng::Vec3{p.place.x, p.place.y, 0}));
  Frames(2, dt);  // 0.12 s: moving
  // Comparing x alone is enough, since place and target differ in x in each case of the table.
  EXPECT_NE(Local(1).x, p.place.x);
  Frames(13, dt);  // 0.38 s: not yet at its end
  // The opened pimple, the vibration and the second sound belong to the end of the tween; seeing
  // them here would mean they were fired with the hit.
  EXPECT_FALSE(c->PimplesDamage_Objs[k]->activeSelf());
  EXPECT_EQ(s->device.vibrations, 0);
  EXPECT_EQ(s->audio.Plays("GameSounds/4"), 0);
  Frames(2, dt);  // 0.42 s: done
  EXPECT_NEAR(Local(1).x, p.target.x, 1e-5);
  EXPECT_NEAR(Local(1).y, p.target.y, 1e-5);
  EXPECT_TRUE(c->PimplesDamage_Objs[k]->activeSelf());
  EXPECT_EQ(s->audio.Plays("GameSounds/4"), 1);
  EXPECT_EQ(s->device.vibrations, p.vibrates ? 1 : 0);
  Settle();
  // The character shakes for all three spots, also for spot 3, which expects no vibration of the
  // device.
  EXPECT_EQ(s->Restarts(c->CharacterObj.get(), "VibrateCharacter"), 1);
  for (int other = 0; other < 3; ++other)
    if (other != k) {
      EXPECT_FALSE(c->PimplesDamage_Objs[other]->activeSelf());
    }
}

// The first pair of numbers is where the call puts the tool, the second where its tween ends.
INSTANTIATE_TEST_SUITE_P(
    Spa, AsmrPimpleHitTest,
    ::testing::Values(PimpleCase{1, &ASMR::Item_1_Dragged_Pimple1, {-0.561f, 0.331f}, {-0.642f, 0.429f}, true},
                      PimpleCase{2, &ASMR::Item_1_Dragged_Pimple2, {-1, 1}, {-1.086f, 1.109f}, true},
                      PimpleCase{3, &ASMR::Item_1_Dragged_Pimple3, {-1.425f, 0.348f}, {-1.482f, 0.411f}, false}),
    [](const auto& info) { return "Spot" + std::to_string(info.param.spot); });

// The out-back ease passes the target before it settles back on it.
TEST_F(AsmrTaskTest, PimpleHitTweenOvershootsItsTarget) {
  c->Item_1_Dragged_Pimple1();
  // The tool moves towards smaller x, from -0.561 to -0.642, so an overshoot shows as a minimum
  // below the target. Starting at 0 is safely above each position on that path.
  float minX = 0;
  // 25 frames of 0.02 s make 0.5 s, past the 0.42 s at which the hit test finds the tween done, so
  // the last position read is the settled one.
  for (int i = 0; i < 25; ++i) {
    Frames(1, 0.02f);
    minX = std::min(minX, Local(1).x);
  }
  // The minimum has to lie below -0.647; the margin of 0.005 keeps rounding around the target from
  // passing as an overshoot.
  EXPECT_LT(minX, -0.642f - 0.005f);
  EXPECT_NEAR(Local(1).x, -0.642f, 1e-5);
}

// --- tools 2, 3 and 6 -------------------------------------------------------------------

struct AnimatedHitCase {
  const char* name;
  int tool, spot;
  void (ASMR::*hit)();
  eng::Vec2 place;
  // Draw order expected after the hit: 8 for tool 2, 100 for tools 3 and 6. The test starts from
  // 150, so both values prove a change.
  int order;
  const char* state;
};

void PrintTo(const AnimatedHitCase& p, std::ostream* os) { *os << p.name; }

class AsmrAnimatedHitTest : public AsmrTaskTest, public ::testing::WithParamInterface<AnimatedHitCase> {};

TEST_P(AsmrAnimatedHitTest, PlacesTheToolAndPlaysTheSpotStateFromItsStart) {
  const AnimatedHitCase& p = GetParam();
  eng::Animator* anim = s->animator(p.tool);
  // Enabled just long enough to be put halfway into the state, then switched off. The hit must
  // therefore both enable the animator and rewind it: merely resuming the same state would leave
  // 0.5 instead of 0.
  anim->SetEnabled(true);
  anim->Play(p.state, -1, 0.5f);  // left halfway by an earlier spot
  anim->SetEnabled(false);
  SR(s->tool(p.tool))->sortingOrder = 150;
  (c->*p.hit)();
  EXPECT_FALSE(c->PimpleCirlces[p.spot - 1]->activeSelf());
  EXPECT_EQ(Local(p.tool), (eng::Vec3{p.place.x, p.place.y, 0}));
  EXPECT_EQ(s->order(p.tool), p.order);
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(anim->currentState(), p.state);
  // An exact comparison works because no frame has advanced the animation since the hit.
  EXPECT_EQ(anim->normalizedTime(), 0.f);
  EXPECT_TRUE(anim->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Spa, AsmrAnimatedHitTest,
    ::testing::Values(
        AnimatedHitCase{"Extract1", 2, 1, &ASMR::Item2_Dragged_PimpleExtract1, {-1.17f, 0.68f}, 8, "PimpleExtract_Anim1"},
        AnimatedHitCase{"Extract2", 2, 2, &ASMR::Item2_Dragged_PimpleExtract2, {-2.27f, 2.6f}, 8, "PimpleExtract_Anim2"},
        AnimatedHitCase{"Extract3", 2, 3, &ASMR::Item2_Dragged_PimpleExtract3, {-3.8f, 0.6f}, 8, "PimpleExtract_Anim3"},
        AnimatedHitCase{"Cream1", 3, 1, &ASMR::Item3_Dragged_CreamTool1, {-1.2f, -3.5f}, 100, "CreamToolAnimation_1"},
        AnimatedHitCase{"Cream2", 3, 2, &ASMR::Item3_Dragged_CreamTool2, {-2.37f, -5.43f}, 100, "CreamToolAnimation_2"},
        AnimatedHitCase{"Cream3", 3, 3, &ASMR::Item3_Dragged_CreamTool3, {-3.58f, -3.53f}, 100, "CreamToolAnimation_3"},
        AnimatedHitCase{"Foundation1", 6, 1, &ASMR::Item6_Dragged_FoundationBase1, {-1.35f, 3.85f}, 100,
                        "FoundationBase1_Animation"},
        AnimatedHitCase{"Foundation2", 6, 2, &ASMR::Item6_Dragged_FoundationBase2, {-2.7f, 5.75f}, 100,
                        "FoundationBase2_Animation"},
        AnimatedHitCase{"Foundation3", 6, 3, &ASMR::Item6_Dragged_FoundationBase3, {-3.85f, 4}, 100,
                        "FoundationBase3_Animation"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- spot effects raised by the tools' animations ----------------------------------------

struct EffectCase {
  const char* name;
  void (ASMR::*effect)();
  // Pointers to members, so a case can name a list before any controller exists; the test applies
  // them to the live one.
  ASMR::Objects ASMR::*shown;
  ASMR::Objects ASMR::*hidden1;  // null: none
  ASMR::Objects ASMR::*hidden2;
  int spot;
  const char* sound;
  bool vibrates;
  bool shakes;
};

void PrintTo(const EffectCase& p, std::ostream* os) { *os << p.name; }

class AsmrSpotEffectTest : public AsmrTaskTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(AsmrSpotEffectTest, ChangesOnlyItsOwnSpot) {
  const EffectCase& p = GetParam();
  // All three have to be active because the extraction cases expect the damage objects of the
  // other two spots to remain visible. For spot 2 that means index 1 hidden, 0 and 2 still shown.
  for (int k = 0; k < 3; ++k) (c->PimplesDamage_Objs)[k]->SetActive(true);  // opened by tool 1
  (c->*p.effect)();
  for (int k = 0; k < 3; ++k) {
    bool mine = k == p.spot - 1;
    EXPECT_EQ((c->*p.shown)[k]->activeSelf(), mine) << "shown " << k;
    if (p.hidden1) {
      EXPECT_EQ((c->*p.hidden1)[k]->activeSelf(), !mine) << "hidden " << k;
    }
    if (p.hidden2) {
      EXPECT_EQ((c->*p.hidden2)[k]->activeSelf(), !mine) << "hidden " << k;
    }
  }
  EXPECT_EQ(s->audio.Plays(p.sound), 1);
  EXPECT_EQ(s->device.vibrations, p.vibrates ? 1 : 0);
  Settle();
  EXPECT_EQ(s->Restarts(c->CharacterObj.get(), "VibrateCharacter"), p.shakes ? 1 : 0);
}

// Extraction hides two lists at its spot, foundation one and cream none. Only extraction vibrates
// the device and shakes the character.
INSTANTIATE_TEST_SUITE_P(
    Spa, AsmrSpotEffectTest,
    ::testing::Values(
        EffectCase{"Extract1", &ASMR::SetActiveTrue_PimpleExtract1, &ASMR::PimplesExtract_Objs, &ASMR::PimplesFull_Objs,
                   &ASMR::PimplesDamage_Objs, 1, "OtherzSounds/9", true, true},
        EffectCase{"Extract2", &ASMR::SetActiveTrue_PimpleExtract2, &ASMR::PimplesExtract_Objs, &ASMR::PimplesFull_Objs,
                   &ASMR::PimplesDamage_Objs, 2, "OtherzSounds/9", true, true},
        EffectCase{"Extract3", &ASMR::SetActiveTrue_PimpleExtract3, &ASMR::PimplesExtract_Objs, &ASMR::PimplesFull_Objs,
                   &ASMR::PimplesDamage_Objs, 3, "OtherzSounds/9", true, true},
        EffectCase{"Cream1", &ASMR::SetActiveTrue_CreamOnPimple1, &ASMR::CreamOnFace_Objs, nullptr, nullptr, 1,
                   "OtherzSounds/42", false, false},
        EffectCase{"Cream2", &ASMR::SetActiveTrue_CreamOnPimple2, &ASMR::CreamOnFace_Objs, nullptr, nullptr, 2,
                   "OtherzSounds/42", false, false},
        EffectCase{"Cream3", &ASMR::SetActiveTrue_CreamOnPimple3, &ASMR::CreamOnFace_Objs, nullptr, nullptr, 3,
                   "OtherzSounds/42", false, false},
        EffectCase{"Foundation1", &ASMR::SetActiveTrue_FoundationBase1, &ASMR::FoundationBase_Objs, &ASMR::Pimples_Objs,
                   nullptr, 1, "OtherzSounds/41", false, false},
        EffectCase{"Foundation2", &ASMR::SetActiveTrue_FoundationBase2, &ASMR::FoundationBase_Objs, &ASMR::Pimples_Objs,
                   nullptr, 2, "OtherzSounds/41", false, false},
        EffectCase{"Foundation3", &ASMR::SetActiveTrue_FoundationBase3, &ASMR::FoundationBase_Objs, &ASMR::Pimples_Objs,
                   nullptr, 3, "OtherzSounds/41", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsmrTaskTest, AnimationEndsDisableTheirToolsAnimatorAndCapsHide) {
  const std::array<std::pair<void (ASMR::*)(), int>, 5> ends{{{&ASMR::Animate_PimpleExtract1, 2},
                                                              {&ASMR::Animate_PimpleExtract2, 2},
                                                              {&ASMR::Animate_PimpleExtract3, 2},
                                                              {&ASMR::SetEnabledFalse_CreamToolAnimator, 3},
                                                              {&ASMR::SetEnabledFalse_FoundationToolAnimator, 6}}};
  for (auto [end, n] : ends) {
    // All three animators are switched on again before each end, so an end that also stops another
    // tool is caught, and what the previous end disabled cannot hide a failure.
    for (int t : {2, 3, 6}) s->animator(t)->SetEnabled(true);
    (c->*end)();
    for (int t : {2, 3, 6}) EXPECT_EQ(s->animator(t)->enabled(), t != n) << "tool " << t << " after end of " << n;
  }
  // Both caps out, as their tools' turns bring them: each end hides only its own.
  c->CreamCap->SetActive(true);
  c->FoundationCap->SetActive(true);
  c->CreamCap_AnimationCompleted();
  EXPECT_FALSE(c->CreamCap->activeSelf());
  EXPECT_TRUE(c->FoundationCap->activeSelf());
  c->FoundationCap_AnimationCompleted();
  EXPECT_FALSE(c->FoundationCap->activeSelf());
}

// --- completion tests ---------------------------------------------------------------------

struct CompletionCase {
  const char* name;
  void (ASMR::*check)();
  // Addresses of static flags, which the test sets directly instead of playing the hits that would
  // set them.
  std::array<bool*, 3> spots;
  int tool;
  const char* preset;
  bool* toolFlag;
  bool zooms;
};

void PrintTo(const CompletionCase& p, std::ostream* os) { *os << p.name; }

class AsmrCompletionTest : public AsmrTaskTest, public ::testing::WithParamInterface<CompletionCase> {
 protected:
  // Settles first, so that a send-off started by the check would have had time to show up in the
  // restart counts.
  void ExpectNoSendOff(const CompletionCase& p) {
    Settle();
    EXPECT_FALSE(*p.toolFlag);
    EXPECT_EQ(s->Restarts(s->holder(p.tool), p.preset), 0);
    EXPECT_EQ(s->Restarts(c->GamePlay.get(), "MoveOut_Character"), 0);
  }
};

TEST_P(AsmrCompletionTest, SpotsLeftMakeTheToolDraggableAgain) {
  const CompletionCase& p = GetParam();
  for (int missing = -1; missing < 3; ++missing) {  // -1: no spot done yet
    SCOPED_TRACE(missing);
    // Pass -1 leaves all three false; pass 1, for example, gives true, false, true. So no spot and
    // each pair of spots are tried, and none may count as complete.
    for (int k = 0; k < 3; ++k) *p.spots[k] = missing >= 0 && k != missing;
    (c->*p.check)();
    game::SpaDrag* drag = s->tool(p.tool)->GetComponent<game::SpaDrag>();
    ASSERT_NE(drag, nullptr);
    ExpectNoSendOff(p);
    // Taken off again so that the next pass finds a drag component only if its own check added
    // one.
    world.RemoveComponent(drag);
    Frames(1);
  }
}

TEST_P(AsmrCompletionTest, AllThreeSendTheToolOff) {
  const CompletionCase& p = GetParam();
  for (bool* f : p.spots) *f = true;
  SR(s->tool(p.tool))->sortingOrder = 8;
  // The scene may have tweens of its own running, so only the increase is compared: one for the
  // send-off, plus two for the foundation, the MoveOut_Character and ScaleOff_Character counted
  // below.
  size_t before = world.tweens().active();
  (c->*p.check)();
  // The send-off, and for the foundation the zoom-out too, start in this very call.
  EXPECT_EQ(world.tweens().active(), before + (p.zooms ? 3 : 1));
  EXPECT_TRUE(*p.toolFlag);
  EXPECT_EQ(s->tool(p.tool)->GetComponent<game::SpaDrag>(), nullptr);
  // Starting from 8, the order that tool 2's hits leave, only tool 2 is raised to 100; the others
  // keep what they had.
  EXPECT_EQ(s->order(p.tool), p.tool == 2 ? 100 : 8);
  Settle();
  EXPECT_EQ(s->Restarts(s->holder(p.tool), p.preset), 1);
  EXPECT_EQ(s->Restarts(c->GamePlay.get(), "MoveOut_Character"), p.zooms ? 1 : 0);
  EXPECT_EQ(s->Restarts(c->GamePlay.get(), "ScaleOff_Character"), p.zooms ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spa, AsmrCompletionTest,
    ::testing::Values(
        CompletionCase{"Pimples", &ASMR::CheckAll_Pimple_DragItem1, {&GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3}, 1,
                       "MoveOuside_DragItem1", &GM::Item_1_Dragged, false},
        CompletionCase{"Extraction", &ASMR::CheckAll_PimpleExtract_DragItem2,
                       {&GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3}, 2, "MoveOuside_DragItem2",
                       &GM::Item_2_Dragged, false},
        CompletionCase{"Cream", &ASMR::CheckAll_CreamItems_DragItem3,
                       {&GM::CreamTool_1, &GM::CreamTool_2, &GM::CreamTool_3}, 3, "MoveOuside_DragItem3",
                       &GM::Item_3_Dragged, false},
        CompletionCase{"Foundation", &ASMR::CheckAll_FoundationBaseItems_DragItem6,
                       {&GM::FoundationBase_1, &GM::FoundationBase_2, &GM::FoundationBase_3}, 6, "MoveOuside_DragItem6",
                       &GM::Item_6_Dragged, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the relay ---------------------------------------------------------------------------

// Everything a handler of the spa can change, as text.
std::string Snapshot(eng::Runtime& w, const SpaScene& sc) {
  std::ostringstream out;
  // A std::function held by reference, because the lambda has to call itself for the children.
  // Inactive objects are walked too, with their state written as + or -.
  std::function<void(eng::GameObject*)> walk = [&](eng::GameObject* o) {
    out << o->name << (o->activeSelf() ? "+" : "-");
    const eng::Vec3 p = o->transform().localPosition;
    out << "@" << p.x << "," << p.y;
    if (auto* a = o->GetComponent<eng::Animator>())
      out << " anim" << a->enabled() << a->currentState() << a->normalizedTime();
    if (auto* r = o->GetComponent<eng::SpriteRenderer>()) out << " sr" << r->sortingOrder << "/" << r->color.a;
    // The component count reveals a component added or removed, such as the drag that a completion
    // check puts on a tool.
    out << " n" << o->components().size() << "\n";
    for (eng::Transform* ch : o->transform().children()) walk(ch->gameObject);
  };
  for (eng::GameObject* r : w.roots()) walk(r);
  for (bool f : {GM::Pimple_1, GM::Pimple_2, GM::Pimple_3, GM::PimpleExtract_1, GM::PimpleExtract_2,
                 GM::PimpleExtract_3, GM::CreamTool_1, GM::CreamTool_2, GM::CreamTool_3, GM::FoamTool,
                 GM::FoundationBase_1, GM::FoundationBase_2, GM::FoundationBase_3, GM::Item_1_Dragged,
                 GM::Item_2_Dragged, GM::Item_3_Dragged, GM::Item_6_Dragged})
    out << f;
  out << "\nvibrations " << sc.device.vibrations << " tweens " << w.tweens().active() << "\nplayed";
  // Sounds are listed in the order played, so two runs match only if that order matches as well.
  for (auto& p : sc.audio.played) out << " " << p;
  return out.str();
}

using Act = std::function<void(ASMR&, eng::GameObject& relay)>;

// The shipped spa scene in a world of its own, with its animated tools playing, acted on once.
std::string RunOnce(const Act& act) {
  // The GM flags are statics that outlive a world, and Snapshot prints them, so each run has to
  // begin from the same values.
  test::FreshGameTypes();
  // Declared before the engine, so that they are destroyed after it; the engine works with their
  // addresses.
  CountingAudio audio;
  CountingDevice device;
  eng::Engine w(test::SourceDir() + "/content", "", {.audio = &audio, .device = &device});
  w.rendering().SetDesignSize(game::kDesignSize);
  // Stays empty if the scene fails to load. Such runs would all be equal, which the comparison
  // with the untouched run then reports.
  std::string result;
  if (w.LoadSceneNow("05_Spa")) {
    SpaScene sc(w, audio, device);
    // Created in each run, also when the handler is called directly; otherwise the two texts would
    // differ by this object alone.
    eng::GameObject* relay = w.CreateObject("AnimatedTool");
    relay->AddComponent<game::CurrentAnimationCompleted>();
    w.Step(1.f / 60);
    // Several events only switch off an animator or hide a cap. With these already off, such an
    // event would leave the same text as no event.
    for (int n : {2, 3, 6}) sc.animator(n)->SetEnabled(true);
    for (const eng::ObjectRef& cap : {sc.c->CreamCap, sc.c->FoundationCap}) cap->SetActive(true);
    // Drops the sounds of loading and of the first frame, leaving those from the act onwards.
    audio.played.clear();
    act(*sc.c, *relay);
    w.Step(1.f / 60);
    result = Snapshot(w, sc);
  }
  w.DestroyAll();
  return result;
}

// Needs no spa scene of its own: RunOnce builds a world per run, and the last test wants a world
// without a controller.
class AsmrRelayTest : public test::WorldTest {};

TEST_F(AsmrRelayTest, EveryEventActsExactlyAsTheControllersHandler) {
  const std::vector<std::pair<std::string, void (ASMR::*)()>> events{
      {"SetActiveTrue_PimpleExtract1", &ASMR::SetActiveTrue_PimpleExtract1},
      {"SetActiveTrue_PimpleExtract2", &ASMR::SetActiveTrue_PimpleExtract2},
      {"SetActiveTrue_PimpleExtract3", &ASMR::SetActiveTrue_PimpleExtract3},
      {"Animate_PimpleExtract1", &ASMR::Animate_PimpleExtract1},
      {"Animate_PimpleExtract2", &ASMR::Animate_PimpleExtract2},
      {"Animate_PimpleExtract3", &ASMR::Animate_PimpleExtract3},
      {"CreamCap_AnimationCompleted", &ASMR::CreamCap_AnimationCompleted},
      {"SetEnabledFalse_CreamToolAnimator", &ASMR::SetEnabledFalse_CreamToolAnimator},
      {"SetActiveTrue_CreamOnPimple1", &ASMR::SetActiveTrue_CreamOnPimple1},
      {"SetActiveTrue_CreamOnPimple2", &ASMR::SetActiveTrue_CreamOnPimple2},
      {"SetActiveTrue_CreamOnPimple3", &ASMR::SetActiveTrue_CreamOnPimple3},
      {"FoundationCap_AnimationCompleted", &ASMR::FoundationCap_AnimationCompleted},
      {"SetEnabledFalse_FoundationToolAnimator", &ASMR::SetEnabledFalse_FoundationToolAnimator},
      {"SetActiveTrue_FoundationBase1", &ASMR::SetActiveTrue_FoundationBase1},
      {"SetActiveTrue_FoundationBase2", &ASMR::SetActiveTrue_FoundationBase2},
      {"SetActiveTrue_FoundationBase3", &ASMR::SetActiveTrue_FoundationBase3}};
  // The baseline goes through the same loading, preparation and frames, so a difference from it
  // comes from the event.
  const std::string untouched = RunOnce([](ASMR&, eng::GameObject&) {});
  for (auto& event : events) {
    const std::string name = event.first;
    auto handler = event.second;
    SCOPED_TRACE(name);
    int taken = 0;
    std::string relayed = RunOnce([&](ASMR&, eng::GameObject& relay) { taken = relay.SendMessage(name); });
    std::string direct = RunOnce([&](ASMR& c, eng::GameObject&) { (c.*handler)(); });
    // Exactly one receiver on the relay object must have taken the message.
    EXPECT_EQ(taken, 1);
    EXPECT_NE(direct, untouched);  // the event has something to show
    EXPECT_EQ(relayed, direct);
  }
}

TEST_F(AsmrRelayTest, EventsWithoutAControllerAreDropped) {
  test::FreshGameTypes();
  eng::GameObject* relay = world.CreateObject("AnimatedTool");
  relay->AddComponent<game::CurrentAnimationCompleted>();
  // The precondition of the test: with a controller left over, the messages would reach it and the
  // missing-controller path would not run.
  ASSERT_EQ(ASMR::instance, nullptr);
  // The relay still counts as having received the message, though there is no controller to act on
  // it.
  EXPECT_EQ(relay->SendMessage("SetActiveTrue_FoundationBase1"), 1);
  EXPECT_EQ(relay->SendMessage("Animate_PimpleExtract2"), 1);
}

}  // namespace
}  // namespace spatest
