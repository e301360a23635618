// The category steps: opening at the first category, binding the grids,
// next and previous with their buttons, and the class-wide index.
#include "engine/core/GameObject.h"
#include "game/dressup/Step_Controller.h"
#include "tests/game/dressup/DressupScene.h"

namespace dressuptest {
namespace {

using game::CategoryStepController;

bool Active(eng::GameObject* o) { return o->activeSelf(); }
float Tint(eng::GameObject* o) { return o->GetComponent<eng::UIImage>()->color.a; }

class StepTest : public DressupPlayTest {
 protected:
  // Opens step `k` (0-based) as continue does.
  CategoryStepController* Open(int k) {
    m->StepCategory_index = k + 1;
    m->ContinueButtonClciked();
    Frames(1);  // the step's first frame opens it once more
    return s->step[k];
  }
  static bool Shows(CategoryStepController* c, int k) {
    for (size_t i = 0; i < c->ContentsSubCategory.size(); ++i)
      if (c->ContentsSubCategory[i]->activeSelf() != (static_cast<int>(i) == k)) return false;
    return c->ScrollView->content == c->ContentsSubCategory[static_cast<size_t>(k)];
  }
};

// Wherever a step was left, opening it again starts at category 0 with both buttons hidden.
TEST_F(StepTest, EveryOpeningStartsAtTheFirstCategory) {
  CategoryStepController* c = s->step[1];
  Open(1);
  c->EnableNextButton();
  c->NextButtonClicked();
  c->EnableNextButton();
  c->NextButtonClicked();
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 2);
  EXPECT_TRUE(Shows(c, 2));
  s->grids[1][0]->DefaulItem = nullptr;
  m->Step_ForwardButtonClicked();
  m->Step_BackwardButtonClicked();  // reopens step 2
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 0);
  EXPECT_TRUE(Shows(c, 0));
  EXPECT_FALSE(Active(c->NextButton.get()));
  EXPECT_FALSE(Active(c->PreviousButton.get()));
  EXPECT_EQ(s->grids[1][0]->DefaulItem, s->slot(0, 4));
  Settle();
  EXPECT_TRUE(s->Playing(c->IconzMainCategory[0], "ScaleOn_Icon"));
}

struct BindingCase {
  int step;
  std::vector<int> slots;  // per panel; -1 the backdrop
};

class StepBindingTest : public StepTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(StepBindingTest, GridsDressTheSlotsOfTheirStep) {
  const BindingCase& p = GetParam();
  Open(p.step);
  for (size_t k = 0; k < p.slots.size(); ++k)
    EXPECT_EQ(s->grids[p.step][k]->DefaulItem.get(), p.slots[k] < 0 ? m->Background.get() : s->slot(0, p.slots[k])) << "panel " << k;
}

INSTANTIATE_TEST_SUITE_P(Dressup, StepBindingTest,
                         ::testing::Values(BindingCase{0, {0, 1, 2, 3}}, BindingCase{1, {4, 5, 6, 7, 8}},
                                           BindingCase{2, {9, 10, 11, 12}}, BindingCase{3, {13, 14, 15, -1}}),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step + 1); });

// The variant binds by its object's name, skips slot 5 in step 2 and the
// backdrop in step 4, and a numbered class on a wrongly named object binds nothing.
TEST_F(StepTest, VariantAndMisnamedStepsBindOnlyTheirRows) {
  for (int k : {1, 3}) {
    eng::GameObject* step = m->Steps[static_cast<size_t>(k)].get();
    step->GetComponent<CategoryStepController>()->SetEnabled(false);
    auto* v = step->AddComponent<game::Step_Controller>();
    v->ContentsSubCategory = s->step[k]->ContentsSubCategory;
    for (auto* g : s->grids[k]) g->DefaulItem = nullptr;
    v->Load_DefaultItems();
  }
  EXPECT_EQ(s->grids[1][0]->DefaulItem, s->slot(0, 4));
  EXPECT_EQ(s->grids[1][1]->DefaulItem, s->slot(0, 6));
  EXPECT_EQ(s->grids[1][3]->DefaulItem, s->slot(0, 8));
  EXPECT_EQ(s->grids[1][4]->DefaulItem, nullptr);
  EXPECT_EQ(s->grids[3][2]->DefaulItem, s->slot(0, 15));
  EXPECT_EQ(s->grids[3][3]->DefaulItem, nullptr);

  m->Steps[2]->name = "Step_9";
  s->grids[2][0]->DefaulItem = nullptr;
  s->step[2]->Load_DefaultItems();
  EXPECT_EQ(s->grids[2][0]->DefaulItem, nullptr);
}

TEST_F(StepTest, NextWalksStepTwosFiveCategoriesAndPreviousFadesItsButtonAtTheStart) {
  CategoryStepController* c = Open(1);
  for (int k = 1; k <= 4; ++k) {
    c->EnableNextButton();
    EXPECT_TRUE(Active(c->NextButton.get()));
    c->NextButtonClicked();
    EXPECT_FALSE(Active(c->NextButton.get()));
    EXPECT_TRUE(Shows(c, k));
    EXPECT_TRUE(Active(c->PreviousButton.get()));
    EXPECT_EQ(Tint(c->PreviousButton.get()), 1.f);
    EXPECT_TRUE(s->Burst());
  }
  for (int k = 3; k >= 0; --k) c->PreviousButtonClicked();
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 0);
  EXPECT_TRUE(Shows(c, 0));
  EXPECT_FALSE(Active(c->PreviousButton.get()));
  EXPECT_FALSE(s->button(c->PreviousButton.get())->enabled());
  EXPECT_EQ(Tint(c->PreviousButton.get()), 0.5f);
}

// Past the last category the index rises but icons, panel and previous button stay.
TEST_F(StepTest, NextOnTheLastCategoryOnlyRaisesTheIndex) {
  CategoryStepController* c = Open(0);
  for (int k = 0; k < 4; ++k) c->NextButtonClicked();
  EXPECT_EQ(game::Step1_Controller::MainCategory_index, 4);
  EXPECT_TRUE(Shows(c, 3));
  c->PreviousButtonClicked();
  EXPECT_EQ(game::Step1_Controller::MainCategory_index, 3);
  EXPECT_TRUE(Shows(c, 3));
}

TEST_F(StepTest, GoingBackACategoryWithdrawsStepForward) {
  CategoryStepController* c = Open(2);
  for (int k = 0; k < 3; ++k) c->NextButtonClicked();
  Frames(1);        // the grid wakes with its panel
  s->Tap(2, 3, 1);  // the "Neklace" grid ends the step
  EXPECT_TRUE(Active(m->Step_ForwardButton.get()));
  c->PreviousButtonClicked();
  EXPECT_FALSE(Active(m->Step_ForwardButton.get()));
  EXPECT_TRUE(Shows(c, 2));
}

// Back in a category she has chosen in, the way on shows at once: no need to pick another item.
TEST_F(StepTest, ACategoryWithAChoiceShowsItsWayOnWhenTheStepComesBackToIt) {
  CategoryStepController* c = Open(0);
  for (int k = 0; k < 3; ++k) {
    Frames(1);  // the grid wakes with its panel
    EXPECT_FALSE(Active(c->NextButton.get())) << "a fresh category " << k << " waits for a choice";
    s->Tap(0, k, 1);
    c->NextButtonClicked();
  }
  Frames(1);
  s->Tap(0, 3, 2);  // "Lips" ends the step
  ASSERT_TRUE(Active(m->Step_ForwardButton.get()));
  c->PreviousButtonClicked();
  EXPECT_FALSE(Active(m->Step_ForwardButton.get()));
  EXPECT_TRUE(Active(c->NextButton.get()));
  EXPECT_TRUE(s->button(c->NextButton.get())->enabled());
  c->NextButtonClicked();
  EXPECT_TRUE(Active(m->Step_ForwardButton.get())) << "the last category keeps its choice too";
  m->Step_ForwardButtonClicked();
  m->Step_BackwardButtonClicked();  // back on the panel: the step opens again at category 0
  EXPECT_TRUE(Shows(c, 0));
  EXPECT_TRUE(Active(c->NextButton.get()));
  EXPECT_FALSE(Active(m->Step_ForwardButton.get()));
}

TEST_F(StepTest, CategoryIconsOpenVisitedCategoriesAndShakeTheOthers) {
  CategoryStepController* c = Open(1);
  Frames(1);
  s->Tap(1, 0, 1);
  c->NextButtonClicked();
  Frames(1);
  s->Tap(1, 1, 2);
  c->NextButtonClicked();  // category 2, nothing chosen there yet
  c->CategoryIconClicked(4);
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 2) << "not reached yet";
  EXPECT_TRUE(Shows(c, 2));
  Settle();
  EXPECT_TRUE(s->Playing(c->IconzMainCategory[4], "Shake_Icon"));
  c->CategoryIconClicked(0);
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 0);
  EXPECT_TRUE(Shows(c, 0));
  EXPECT_TRUE(Active(c->NextButton.get())) << "its choice stands";
  EXPECT_FALSE(Active(c->PreviousButton.get()));
  EXPECT_EQ(Tint(c->PreviousButton.get()), 0.5f);
  c->CategoryIconClicked(2);
  EXPECT_TRUE(Shows(c, 2));
  EXPECT_FALSE(Active(c->NextButton.get()));
  EXPECT_TRUE(Active(c->PreviousButton.get()));
  EXPECT_EQ(Tint(c->PreviousButton.get()), 1.f);
  c->PreviousButtonClicked();
  EXPECT_TRUE(Shows(c, 1)) << "previous goes on from the category the icon opened";
}

TEST_F(StepTest, TwoObjectsOfOneClassShareTheIndex) {
  eng::GameObject* twin = s->Make("Step_1");
  auto* other = twin->AddComponent<game::Step1_Controller>();
  Open(0);
  s->step[0]->NextButtonClicked();
  EXPECT_EQ(game::Step1_Controller::MainCategory_index, 1);
  other->NextButtonClicked();
  EXPECT_EQ(game::Step1_Controller::MainCategory_index, 2);
  EXPECT_EQ(game::Step2_Controller::MainCategory_index, 0);
}

}  // namespace
}  // namespace dressuptest
