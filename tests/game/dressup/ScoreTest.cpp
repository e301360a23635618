// The competition show's handlers and the counting score texts.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/dressup/ScoreScript.h"
#include "tests/game/dressup/DressupScene.h"

namespace dressuptest {
namespace {

using game::ScoreScript;

class CompetitionTest : public DressupPlayTest, public ::testing::WithParamInterface<int> {
 protected:
  int Doll() const override { return GetParam(); }
};

TEST_P(CompetitionTest, DoneClosesThePanelMovesTheCharacterAndBringsHerOpponents) {
  m->StepCompleted_UI->SetActive(true);
  m->DoneButtonclciked();
  EXPECT_FALSE(m->StepCompleted_UI->activeSelf());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(m->OpponenetCharacters_Objs[c]->activeSelf(), c == GetParam());
  Settle();
  if (GetParam() > 2) return;
  EXPECT_TRUE(s->Playing(m->CharacterObj, "MoveCharacter_ForCompetition"));
  EXPECT_TRUE(s->Playing(m->CharacterObj, "ScaleCharacter_ForCompetition"));
}

INSTANTIATE_TEST_SUITE_P(Dressup, CompetitionTest, ::testing::Values(0, 2, 5),
                         [](const auto& info) { return "Character" + std::to_string(info.param); });

// The player is the winner whatever the counters show, and the winner's
// sounds ignore the effects switch.
TEST_F(DressupPlayTest, WinnerIsShownWithCameraBurstAndSoundsEvenWithEffectsOff) {
  EffectsOff();
  for (eng::GameObject* t : {m->Player_ScoreText.get(), m->Opponenet_ScoreTexts[0].get(), m->Opponenet_ScoreTexts[1].get()}) t->SetActive(true);
  m->MoveWinCharacter();
  EXPECT_TRUE(m->CameraButton->activeSelf());
  for (eng::GameObject* t : {m->Player_ScoreText.get(), m->Opponenet_ScoreTexts[0].get(), m->Opponenet_ScoreTexts[1].get()})
    EXPECT_FALSE(t->activeSelf());
  EXPECT_TRUE(s->Burst());
  EXPECT_EQ(s->audio.played, (std::vector<std::string>{"TaskSounds/0", "VoiceSounds/17"}));
  Settle();
  EXPECT_TRUE(s->Playing(m->CharacterObj, "MoveAndShowFullCharacter"));
  EXPECT_TRUE(s->Playing(m->CharacterObj, "ScaleAndShowFullCharacter"));
  m->PlayScoreSound();
  EXPECT_EQ(s->audio.played.back(), "OtherzSounds/21");
  m->EnableNextButton_Gameplay();
  EXPECT_TRUE(m->NextButton_GamePlay->activeSelf());
}

class ScoreScriptTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize(game::kDesignSize);
    test::FreshGameTypes();
    eng::GameObject* o = world.CreateObject("Score");
    o->SetActive(false);
    score = o->AddComponent<ScoreScript>();
    score->Text = world.CreateObject("Label")->AddComponent<eng::Text>();
  }
  // Shown numbers, one entry per change, until the counter stops (or `limit` frames).
  std::vector<int> Run(int limit = 400) {
    std::vector<int> shown;
    for (int f = 0; f < limit && (score->CheckScore || f == 0); ++f) {
      Frames(1);
      if (!score->Text->text.empty() && (shown.empty() || std::to_string(shown.back()) != score->Text->text))
        shown.push_back(std::stoi(score->Text->text));
    }
    return shown;
  }
  ScoreScript* score = nullptr;
};

// Counting 0, 1, 2 ... stops at the drawn target, which is below the bound.
TEST_F(ScoreScriptTest, CountsUpByOneToATargetBelowTheBound) {
  score->Score_Min = 50;
  score->ScoreMax = 60;
  for (int run = 0; run < 20; ++run) {
    score->i = 0;
    score->Text->text.clear();
    score->gameObject()->SetActive(true);
    EXPECT_TRUE(score->CheckScore);
    std::vector<int> shown = Run();
    ASSERT_FALSE(shown.empty());
    for (size_t k = 0; k < shown.size(); ++k) ASSERT_EQ(shown[k], static_cast<int>(k));
    EXPECT_EQ(shown.back(), score->Target);
    EXPECT_GE(score->Target, 50);
    EXPECT_LT(score->Target, 60);
    EXPECT_EQ(score->i, score->Target + 1);
    EXPECT_FALSE(score->CheckScore);
    Frames(10);
    EXPECT_EQ(score->Text->text, std::to_string(score->Target));  // it stays stopped
    score->gameObject()->SetActive(false);
  }
}

// Two waits per number: at 60 frames a second it rises by one every two frames.
TEST_F(ScoreScriptTest, EachNumberTakesTwoFrames) {
  score->Score_Min = 10;
  score->ScoreMax = 11;
  score->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(score->Text->text, "0");
  Frames(2);
  EXPECT_EQ(score->Text->text, "1");
  Frames(18);
  EXPECT_EQ(score->Text->text, "10");
  EXPECT_FALSE(score->CheckScore);
}

TEST_F(ScoreScriptTest, AStartAboveTheTargetShowsOnceAndStops) {
  score->Score_Min = 5;
  score->ScoreMax = 8;
  score->i = 40;
  score->gameObject()->SetActive(true);
  EXPECT_EQ(Run(), (std::vector<int>{40}));
  EXPECT_EQ(score->i, 41);
}

// Switched off mid-count it stops; switched on again it draws anew and counts on from where it was.
TEST_F(ScoreScriptTest, DisablingStopsAndEnablingCountsOn) {
  score->Score_Min = 100;
  score->ScoreMax = 101;
  score->gameObject()->SetActive(true);
  Frames(11);
  score->gameObject()->SetActive(false);
  const std::string at = score->Text->text;
  Frames(10);
  EXPECT_EQ(score->Text->text, at);
  score->ScoreMax = 100;  // an empty range gives its lower bound
  score->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(score->Text->text, std::to_string(std::stoi(at) + 1));
  EXPECT_EQ(score->Target, 100);
}

}  // namespace
}  // namespace dressuptest
