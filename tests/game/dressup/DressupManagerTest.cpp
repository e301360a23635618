// The dress-up controller: start-up, the steps and their completed panel,
// the random sounds, and leaving the scene.
#include <array>

#include "engine/core/GameObject.h"
#include "tests/game/dressup/DressupScene.h"

namespace dressuptest {
namespace {

// Runs the start-up once for each chosen character. The parameter reaches the scene through the
// Doll override. The value 3 is one past the three characters and covers a choice that matches
// none.
class DressupStartTest : public DressupTest, public ::testing::WithParamInterface<int> {
 protected:
  int Doll() const override { return GetParam(); }
};

// The steps wake only after the slots are filled: step 1's grids dress the chosen character.
TEST_P(DressupStartTest, ShowsTheChosenCharacterThenOpensStepOneOnHerSlots) {
  const int n = GetParam();
  // Set to true beforehand so that the later check shows start-up clearing it.
  GM::GameplayCompleted = true;
  EXPECT_FALSE(m->Steps[0]->activeSelf());
  Frames(1);
  EXPECT_TRUE(m->Steps[0]->activeSelf());
  EXPECT_FALSE(m->Steps[1]->activeSelf());
  EXPECT_EQ(m->StepCategory_index, 1);
  EXPECT_FALSE(GM::GameplayCompleted);
  // For the value 3 the comparison is false for each character, so all three must be hidden.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(m->Characters[c]->activeSelf(), c == n);
  // With no matching character there are no slots to collect and the grids get no default item,
  // yet step 1 has opened all the same, as checked above.
  if (n > 2) {
    EXPECT_EQ(m->CharacterObj, nullptr);
    EXPECT_TRUE(m->CurrentCharacter_Items.empty());
    EXPECT_EQ(s->grids[0][0]->DefaulItem, nullptr);
    return;
  }
  EXPECT_EQ(m->CharacterObj, m->Characters[n]);
  EXPECT_EQ(m->CurrentCharacter_Items, s->slots[n]);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s->grids[0][k]->DefaulItem, s->slot(n, k));
}

// Names the cases Character0 to Character3 in the test output.
INSTANTIATE_TEST_SUITE_P(Dressup, DressupStartTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Character" + std::to_string(info.param); });

TEST_F(DressupPlayTest, ForwardShowsThePanelWithVoiceAndBurstAndHidesTheSteps) {
  m->EnableButton_StepForward();
  m->Step_ForwardButtonClicked();
  // The index moves to 2 as soon as the panel opens, but step 2 itself stays closed until Continue
  // is clicked.
  EXPECT_EQ(m->StepCategory_index, 2);
  for (const eng::ObjectRef& step : m->Steps) EXPECT_FALSE(step->activeSelf());
  EXPECT_TRUE(m->StepCompleted_UI->activeSelf());
  EXPECT_TRUE(m->Step_BckwardButton->activeSelf());
  EXPECT_FALSE(m->Step_ForwardButton->activeSelf());
  EXPECT_FALSE(s->button(m->Step_ForwardButton.get())->enabled());
  EXPECT_TRUE(m->ContinueButton->activeSelf());
  EXPECT_EQ(s->audio.played.size(), 1u);
  // Searching backwards from position 0 finds the prefix only at the very start, so this means
  // "begins with". The line is picked at random, which is why only its list is checked.
  EXPECT_EQ(s->audio.played[0].rfind("VoiceSounds/", 0), 0u);
  EXPECT_TRUE(s->Burst());
  Settle();
  EXPECT_TRUE(s->Playing(m->StepCompleted_UI, "PlayWinSound"));
}

TEST_F(DressupPlayTest, WithEffectsOffForwardShowsThePanelSilentlyAndWithoutBurst) {
  EffectsOff();
  m->Step_ForwardButtonClicked();
  EXPECT_TRUE(m->StepCompleted_UI->activeSelf());
  EXPECT_TRUE(s->audio.played.empty());
  EXPECT_FALSE(s->Burst());
  Settle();
  // The effects switch holds back the voice and the burst, but PlayWinSound still runs on the
  // panel.
  EXPECT_TRUE(s->Playing(m->StepCompleted_UI, "PlayWinSound"));
}

TEST_F(DressupPlayTest, ContinueOpensTheNextStepAndBackReopensTheFinishedOne) {
  m->Step_ForwardButtonClicked();  // step 1 done
  m->ContinueButtonClciked();
  EXPECT_FALSE(m->StepCompleted_UI->activeSelf());
  EXPECT_TRUE(m->Steps[1]->activeSelf());
  EXPECT_FALSE(m->Step_BckwardButton->activeSelf());
  m->Step_ForwardButtonClicked();  // step 2 done: index 3
  // Back lowers the index and opens the step at index - 1: from 3 to 2 opens Steps[1], and from 2
  // to 1 opens Steps[0]. At 1 there is nothing earlier, so the back button disappears.
  m->Step_BackwardButtonClicked();
  EXPECT_EQ(m->StepCategory_index, 2);
  EXPECT_TRUE(m->Steps[1]->activeSelf());
  EXPECT_TRUE(m->Step_BckwardButton->activeSelf());
  EXPECT_FALSE(m->StepCompleted_UI->activeSelf());
  m->Step_BackwardButtonClicked();
  EXPECT_EQ(m->StepCategory_index, 1);
  EXPECT_TRUE(m->Steps[0]->activeSelf());
  EXPECT_FALSE(m->Steps[1]->activeSelf());
  EXPECT_FALSE(m->Step_BckwardButton->activeSelf());
}

TEST_F(DressupPlayTest, ForwardAfterStepFourHidesContinueBackAndControlsAndStartsTheFinalPose) {
  // Three rounds of forward and Continue take the index from 1 to 4 and open Steps[3]. The forward
  // after that makes it 5, one past the last step, which leads to the final pose instead of
  // another Continue.
  for (int k = 1; k <= 3; ++k) {
    m->Step_ForwardButtonClicked();
    m->ContinueButtonClciked();
  }
  EXPECT_TRUE(m->Steps[3]->activeSelf());
  m->Step_ForwardButtonClicked();
  EXPECT_EQ(m->StepCategory_index, 5);
  EXPECT_TRUE(m->StepCompleted_UI->activeSelf());
  EXPECT_FALSE(m->ContinueButton->activeSelf());
  EXPECT_FALSE(m->Step_BckwardButton->activeSelf());
  EXPECT_FALSE(m->GamePlay_UI->activeSelf());
  Settle();
  EXPECT_TRUE(s->Playing(m->CharacterObj, "Move_FinalCharacter"));
  EXPECT_TRUE(s->Playing(m->CharacterObj, "Scale_FinalCharacter"));
  // Continue on a value past the steps shows none.
  m->ContinueButtonClciked();
  for (const eng::ObjectRef& step : m->Steps) EXPECT_FALSE(step->activeSelf());
}

TEST_F(DressupPlayTest, OnlyNextMarksTheGameCompletedAndRetargetsTheOverlay) {
  auto* overlay = m->LoadingObj->GetComponent<game::LoadingScript>();
  // After Home and after Reload the overlay still leads to the main menu and the completed flag
  // stays false. Next is clicked last because it changes both.
  m->HomeButtonClicked();
  EXPECT_TRUE(m->LoadingObj->activeSelf());
  EXPECT_EQ(overlay->LoadNextScene, "02_MainMenu");
  m->ReloadButtonClicked();
  EXPECT_EQ(overlay->LoadNextScene, "02_MainMenu");
  EXPECT_FALSE(GM::GameplayCompleted);
  m->NextButtonClicked_GamePlay();
  EXPECT_EQ(overlay->LoadNextScene, "05_Spa");
  EXPECT_TRUE(GM::GameplayCompleted);
}

// Shares of many draws; each must lie within 15 % of its expected count.
template <size_t N>
void ExpectShares(const std::array<int, N>& counts, const std::array<double, N>& shares, int draws) {
  // The margin grows with the expected count: a share of 1/20 of 20000 draws gives 1000 with 150
  // allowed either way.
  for (size_t i = 0; i < N; ++i) EXPECT_NEAR(counts[i], shares[i] * draws, 0.15 * shares[i] * draws) << "entry " << i;
}

TEST_F(DressupPlayTest, VoiceLinesCoverAllTwentyEntriesEvenly) {
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) m->PlayVoiceSoundRadomly();
  std::array<int, 20> counts{};
  std::array<double, 20> shares{};
  for (int e = 0; e < 20; ++e) {
    counts[e] = s->Plays("VoiceSounds/" + std::to_string(e));
    shares[e] = 1.0 / 20;
  }
  ExpectShares(counts, shares, kDraws);
}

TEST_F(DressupPlayTest, ItemSoundsFollowTheThreeTwoFourFourSplit) {
  constexpr int kDraws = 13000;
  // With 13000 draws each thirteenth is worth 1000, so the four counts should lie near 3000, 2000,
  // 4000 and 4000.
  for (int i = 0; i < kDraws; ++i) m->PlayTaskSoundRadomly();
  std::array<int, 4> counts{s->Plays("Buttons/7"), s->Plays("Buttons/14"), s->Plays("OtherzSounds/37"),
                            s->Plays("Buttons/0")};
  // A draw that played some other entry instead of these four would leave the sum short.
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], kDraws);
  ExpectShares(counts, {3.0 / 13, 2.0 / 13, 4.0 / 13, 4.0 / 13}, kDraws);
}

}  // namespace
}  // namespace dressuptest
