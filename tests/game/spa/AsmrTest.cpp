// The spa controller's set-up, steps, task icons, closing celebration and continue button.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/run/Random.h"
#include "game/ads/AdLoadingManager.h"
#include "tests/game/spa/SpaScene.h"

namespace spatest {
namespace {

// Returns the address of the i-th task flag and a null pointer after the last one, so callers loop
// until null instead of keeping a count. The index is not checked, so a loop must stop at that
// null; a new flag goes before it.
bool* AllTaskFlags(int i) {
  static bool* flags[] = {&GM::Item_1_Dragged, &GM::Item_2_Dragged, &GM::Item_3_Dragged, &GM::Item_4_Dragged,
                          &GM::Item_5_Dragged, &GM::Item_6_Dragged, &GM::Item_7_Dragged, &GM::Item_8_Dragged,
                          &GM::Item_9_Dragged, &GM::Item_10_Dragged, &GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3,
                          &GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3, &GM::CreamTool_1,
                          &GM::CreamTool_2, &GM::CreamTool_3, &GM::FoamTool, &GM::FoundationBase_1,
                          &GM::FoundationBase_2, &GM::FoundationBase_3, nullptr};
  return flags[i];
}

// --- set-up ------------------------------------------------------------------

class AsmrSetUpTest : public SpaSceneTest {};
// Tests on this fixture call the controller at once, while those on the set-up fixture first
// arrange flags and settings and then run the first frame themselves.
class AsmrControllerTest : public SpaScenePlayTest {};

// One start of the spa: what was saved, whether a game had just been completed, and which
// character must result.
struct SuccessorCase {
  int stored;  // -1: the key is absent
  bool completed;
  int chosen;    // Doll_Selected before the spa starts
  int expected;  // Doll_Selected after
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// parameter type.
void PrintTo(const SuccessorCase& p, std::ostream* os) {
  *os << "stored " << p.stored << (p.completed ? ", completed" : "") << ", chosen " << p.chosen;
}

// Test names may hold only letters, digits and underscores, so the minus sign of -1 is replaced by
// NoneStored. The first case becomes Stored0_Completed_Chosen2. All three inputs go in because
// names must be unique within the suite.
std::string SuccessorName(const ::testing::TestParamInfo<SuccessorCase>& info) {
  const SuccessorCase& p = info.param;
  return (p.stored < 0 ? std::string("NoneStored") : "Stored" + std::to_string(p.stored)) +
         (p.completed ? "_Completed" : "") + "_Chosen" + std::to_string(p.chosen);
}

class AsmrSuccessorTest : public SpaSceneTest, public ::testing::WithParamInterface<SuccessorCase> {};

TEST_P(AsmrSuccessorTest, PicksTheCharacterAndConsumesTheCompletion) {
  const SuccessorCase& p = GetParam();
  // Stored value, completion flag and choice must all be in place before the first frame, where
  // the controller reads them. A negative value leaves the key out altogether.
  if (p.stored >= 0) world.settings().SetInt("Doll_Selected", p.stored);
  GM::GameplayCompleted = p.completed;
  GM::Doll_Selected = p.chosen;
  Frames(1);
  EXPECT_EQ(GM::Doll_Selected, p.expected);
  EXPECT_FALSE(GM::GameplayCompleted);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c->Characters[i]->activeSelf(), i == p.expected) << "character " << i;
  // The stored choice is never rewritten, so every later game follows the same one.
  EXPECT_EQ(world.settings().HasKey("Doll_Selected"), p.stored >= 0);
  // An absent key reads as 0, hence the clamp of -1 to 0.
  EXPECT_EQ(world.settings().GetInt("Doll_Selected"), std::max(p.stored, 0));
}

// After a completed game the successor comes from the stored value, not the chosen one: stored 0
// with chosen 2 gives 1, and stored 2 wraps to 0. An absent key counts as 0 and gives 1. Stored 3
// is outside the list and leaves the choice alone, as does a game that was not completed.
INSTANTIATE_TEST_SUITE_P(Spa, AsmrSuccessorTest,
                         ::testing::Values(SuccessorCase{0, true, 2, 1}, SuccessorCase{1, true, 0, 2},
                                           SuccessorCase{2, true, 2, 0}, SuccessorCase{-1, true, 2, 1},
                                           SuccessorCase{3, true, 1, 1}, SuccessorCase{0, false, 2, 2},
                                           SuccessorCase{2, false, 1, 1}, SuccessorCase{-1, false, 0, 0}),
                         SuccessorName);

TEST_F(AsmrSetUpTest, StartClearsEveryTaskFlagAndOpensStepOne) {
  // Every flag is raised first, so that one the start fails to clear shows up by its index.
  for (int i = 0; AllTaskFlags(i); ++i) *AllTaskFlags(i) = true;
  ASMR::PlayRubSound = true;
  Frames(1);
  for (int i = 0; AllTaskFlags(i); ++i) EXPECT_FALSE(*AllTaskFlags(i)) << "flag " << i;
  EXPECT_FALSE(ASMR::PlayRubSound);
  EXPECT_TRUE(c->Steps[0]->activeSelf());
  EXPECT_FALSE(c->Steps[1]->activeSelf());
  EXPECT_EQ(ASMR::instance, c);
}

TEST_F(AsmrSetUpTest, CharacterOutsideTheListShowsNoneAndTheTreatmentStillRuns) {
  for (int chosen : {3, -1}) {
    SCOPED_TRACE(chosen);
    // All characters are hidden beforehand, so one seen active afterwards can only have been
    // switched on by the call.
    for (const eng::ObjectRef& ch : c->Characters) ch->SetActive(false);
    GM::Doll_Selected = chosen;
    c->SetCurrent_Character();
    for (const eng::ObjectRef& ch : c->Characters) EXPECT_FALSE(ch->activeSelf());
  }
  // The same rule through the whole start: an index past the end must not keep step one from
  // opening.
  GM::Doll_Selected = 5;
  Frames(1);
  EXPECT_TRUE(c->Steps[0]->activeSelf());
  for (const eng::ObjectRef& ch : c->Characters) EXPECT_FALSE(ch->activeSelf());
}

// --- icons and steps -----------------------------------------------------------

TEST_F(AsmrControllerTest, CurrentIconResetsTheColourWhetherShownOrHidden) {
  for (bool value : {false, true}) {
    SCOPED_TRACE(value);
    eng::GameObject* icon = c->Step1_icons[0].get();
    // The icon starts in the opposite state, so the call has to change it in both rounds.
    icon->SetActive(!value);
    SR(icon)->color = {0.2f, 0.3f, 0.4f, 0.5f};
    c->SetActive_CurrentIcon(icon, value);
    EXPECT_EQ(icon->activeSelf(), value);
    EXPECT_EQ(SR(icon)->color, (eng::Color{1, 1, 1, 1}));
  }
}

// One handler with the icon it concerns and the single preset it may restart.
struct IconCase {
  const char* name;
  void (ASMR::*handler)();
  int icon;     // 1..5
  bool shows;   // true: the icon is shown; false: its tick is
  const char* preset;
};

void PrintTo(const IconCase& p, std::ostream* os) { *os << p.name; }

class AsmrIconTest : public SpaScenePlayTest, public ::testing::WithParamInterface<IconCase> {
 protected:
  // Icons 1 to 4 are entries 0 to 3 of the step one list; icon 5 is the first entry of step two.
  // Ticks follow the same split.
  eng::GameObject* Icon(int n) { return n == 5 ? c->Step2_icons[0].get() : c->Step1_icons[n - 1].get(); }
  eng::GameObject* Tick(int n) { return n == 5 ? c->Step2_iconsTicks[0].get() : c->Step1_iconsTicks[n - 1].get(); }
};

TEST_P(AsmrIconTest, RestartsOnlyItsOwnPreset) {
  const IconCase& p = GetParam();
  // A translucent red makes the reset to opaque white visible in the cases that show an icon.
  SR(Icon(p.icon))->color = {1, 0, 0, 0.3f};
  const bool wasShown = Icon(p.icon)->activeSelf();
  (c->*p.handler)();
  Settle();
  if (p.shows) {
    EXPECT_TRUE(Icon(p.icon)->activeSelf());
    EXPECT_EQ(SR(Icon(p.icon))->color, (eng::Color{1, 1, 1, 1}));
  } else {
    EXPECT_EQ(Icon(p.icon)->activeSelf(), wasShown) << "a tick leaves its icon as it was";
  }
  for (int n = 1; n <= 5; ++n) {
    // With TickIcon3 only tick 3 may be active; in the cases that show an icon, no tick may be.
    EXPECT_EQ(Tick(n)->activeSelf(), !p.shows && n == p.icon) << "tick " << n;
    // Both preset names are tried on all five icons, so restarting a neighbour's preset or the
    // opposite one of the same icon fails too.
    for (const char* kind : {"ScaleOn_Icon", "ScaleOff_Icon"}) {
      std::string id = kind + std::to_string(n);
      int restarts = s->Restarts(Icon(n), id);
      if (restarts < 0) continue;  // that icon has no such preset
      EXPECT_EQ(restarts, id == p.preset ? 1 : 0) << id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spa, AsmrIconTest,
    ::testing::Values(IconCase{"ShowIcon1", &ASMR::SetActiveTrue_Icon1, 1, true, "ScaleOn_Icon1"},
                      IconCase{"ShowIcon2", &ASMR::SetActiveTrue_Icon2, 2, true, "ScaleOn_Icon2"},
                      IconCase{"ShowIcon3", &ASMR::SetActiveTrue_Icon3, 3, true, "ScaleOn_Icon3"},
                      IconCase{"TickIcon1", &ASMR::SetActiveFalse_Icon1, 1, false, "ScaleOff_Icon1"},
                      IconCase{"TickIcon2", &ASMR::SetActiveFalse_Icon2, 2, false, "ScaleOff_Icon2"},
                      IconCase{"TickIcon3", &ASMR::SetActiveFalse_Icon3, 3, false, "ScaleOff_Icon3"},
                      IconCase{"TickIcon4", &ASMR::SetActiveFalse_Icon4, 4, false, "ScaleOff_Icon4"},
                      IconCase{"TickIcon5", &ASMR::SetActiveFalse_Icon5, 5, false, "ScaleOff_Icon5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AsmrControllerTest, StepTwoReplacesStepOne) {
  c->SetActiveTrue_Step2();
  EXPECT_FALSE(c->Steps[0]->activeSelf());
  EXPECT_TRUE(c->Steps[1]->activeSelf());
}

TEST_F(AsmrControllerTest, EnableDragGivesEachSpotToolAFreshDragBehaviour) {
  const std::array<std::pair<void (ASMR::*)(), int>, 4> cases{
      {{&ASMR::EnableDrag_Item1, 1}, {&ASMR::EnableDrag_Item2, 2}, {&ASMR::EnableDrag_Item3, 3}, {&ASMR::EnableDrag_Item6, 6}}};
  for (auto [handler, n] : cases) {
    // Checking for absence first proves that the handler itself adds the behaviour.
    EXPECT_EQ(s->tool(n)->GetComponent<game::SpaDrag>(), nullptr) << "tool " << n;
    (c->*handler)();
    EXPECT_NE(s->tool(n)->GetComponent<game::SpaDrag>(), nullptr) << "tool " << n;
  }
}

TEST_F(AsmrControllerTest, ZoomOutsRestartTheirPresetPairs) {
  c->ZoomOut_Character();
  Settle();
  EXPECT_EQ(s->Restarts(c->GamePlay.get(), "MoveOut_Character"), 1);
  EXPECT_EQ(s->Restarts(c->GamePlay.get(), "ScaleOff_Character"), 1);
  // Counts add up over the test, so this zero shows that the first zoom leaves the final pair
  // alone, and the last check that the second zoom does not restart the first pair.
  EXPECT_EQ(s->Restarts(c->CharacterObj.get(), "MoveOut_FinalCharacter"), 0);
  c->ZoomOut_CharacterFinal();
  Settle();
  EXPECT_EQ(s->Restarts(c->CharacterObj.get(), "MoveOut_FinalCharacter"), 1);
  EXPECT_EQ(s->Restarts(c->CharacterObj.get(), "ScaleOut_FinalCharacter"), 1);
  EXPECT_EQ(s->Restarts(c->GamePlay.get(), "MoveOut_Character"), 1);
}

// --- celebration and continue --------------------------------------------------

TEST_F(AsmrControllerTest, CelebrationPlaysOneVoiceLineTheTaskSoundAndTheParticles) {
  c->PlayFinalParticlesAndSound();
  int voices = 0;
  // The line is picked at random, so only clips whose path begins with the voice folder are
  // counted, whichever one was played.
  for (auto& clip : s->audio.played) voices += clip.rfind("VoiceSounds/", 0) == 0;
  EXPECT_EQ(voices, 1);
  EXPECT_EQ(s->audio.Plays("TaskSounds/10"), 1);
  EXPECT_TRUE(c->TaskParticles[0]->GetComponent<eng::ParticleSystem>()->isPlaying());
}

TEST_F(AsmrControllerTest, VoiceLineDrawsOnlyTheSixteenSpaEntriesEvenly) {
  // An even spread gives 16000 / 16 = 1000 plays per entry, with a standard deviation of about 31.
  // The fixed seed keeps the result repeatable.
  constexpr int kDraws = 16000;
  world.random().Seed(20240607);
  for (int i = 0; i < kDraws; ++i) c->PlayVoiceSoundRadomly();
  // Entries 0, 7, 13 and 19 are left out and must stay at zero plays.
  const std::array<int, 16> allowed{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
  int total = 0;
  for (int e = 0; e < 20; ++e) {
    int n = s->audio.Plays(SpaScene::Clip("VoiceSounds", e));
    total += n;
    bool isAllowed = std::find(allowed.begin(), allowed.end(), e) != allowed.end();
    if (isAllowed) {
      EXPECT_NEAR(n, kDraws / 16, 150) << "entry " << e;  // about five standard deviations
    } else {
      EXPECT_EQ(n, 0) << "entry " << e;
    }
  }
  // Catches a draw that plays nothing or plays a voice entry outside 0 to 19.
  EXPECT_EQ(total, kDraws);
}

TEST_F(AsmrControllerTest, ContinueWithoutAdManagerOnlyOpensTheOverlay) {
  ASSERT_NE(game::AdLoadingManager::instance, nullptr);
  // The frame that follows lets the destruction take effect before the instance is checked.
  world.Destroy(game::AdLoadingManager::instance->gameObject());
  Frames(1);
  ASSERT_EQ(game::AdLoadingManager::instance, nullptr);
  // Neither a reset to 0 nor a step on to 2 could pass unnoticed from 1.
  GM::Doll_Selected = 1;
  std::string scene = world.sceneName();
  c->ContinueButtonClciked();
  EXPECT_TRUE(c->LoadingObj->activeSelf());
  // Gives a requested scene change a frame to happen before the name is compared.
  Frames(1);
  EXPECT_EQ(world.sceneName(), scene);
  EXPECT_EQ(GM::Doll_Selected, 1);
  EXPECT_FALSE(GM::GameplayCompleted);
}

TEST_F(AsmrControllerTest, ContinueAsksTheAdManagerForAnInterstitialFirst) {
  game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
  ASSERT_NE(ads, nullptr);
  eng::GameObject* canvas = ads->AdCanvas_Object.get();
  // The canvas must start hidden, or its being active after the click would prove nothing.
  ASSERT_FALSE(canvas->activeSelf());
  c->ContinueButtonClciked();
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(c->LoadingObj->activeSelf());
}

}  // namespace
}  // namespace spatest
