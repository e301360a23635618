// Item grids: what a press applies and in which order, where it leads, the
// highlight of the pressed button, the header tabs and the thumbnails.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dressup/HeaderSelection.h"
#include "game/dressup/Load_Iconz.h"
#include "tests/game/dressup/DressupScene.h"

namespace dressuptest {
namespace {

class ItemGridTest : public DressupPlayTest {
 protected:
  // Opens step `k` (1 to 3, 0-based) at category `cat` and lets its grid wake.
  void OpenAt(int k, int cat) {
    m->StepCategory_index = k + 1;
    m->ContinueButtonClciked();
    Frames(1);  // the step's first frame opens it once more
    for (int i = 0; i < cat; ++i) s->step[k]->NextButtonClicked();
    Frames(1);
  }
  eng::SpriteRef Worn(int slot) const { return s->slot(0, slot)->GetComponent<eng::SpriteRenderer>()->sprite; }
  eng::Color Tint(int slot) const { return s->slot(0, slot)->GetComponent<eng::SpriteRenderer>()->color; }
  void SetTint(int slot, eng::Color c) { s->slot(0, slot)->GetComponent<eng::SpriteRenderer>()->color = c; }
  // What the sound controller played: the entries by name, without the buttons' own click files.
  std::vector<std::string> EntrySounds() const {
    std::vector<std::string> out;
    for (const std::string& p : s->audio.played)
      if (p.rfind("audio/", 0) != 0) out.push_back(p);
    return out;
  }
};

TEST_F(ItemGridTest, AnItemGoesOnItsSlotWithASoundAndBringsTheNextButton) {
  s->Tap(0, 0, 2);
  EXPECT_TRUE(s->slot(0, 0)->activeSelf());
  EXPECT_EQ(Worn(0), s->sprite(0, 0, 2));
  EXPECT_EQ(EntrySounds().size(), 1u);
  EXPECT_TRUE(s->step[0]->NextButton->activeSelf());
  EXPECT_FALSE(m->Step_ForwardButton->activeSelf());
}

TEST_F(ItemGridTest, WithEffectsOffItemsApplySilently) {
  EffectsOff();
  s->Tap(0, 0, 1);
  EXPECT_EQ(Worn(0), s->sprite(0, 0, 1));
  EXPECT_TRUE(EntrySounds().empty()) << ::testing::PrintToString(s->audio.played);
  EXPECT_EQ(s->audio.played.size(), 1u) << "the button's click plays whatever the switch says";
}

// A grid removed before its buttons leaves them doing nothing: no call into the gone grid.
TEST_F(ItemGridTest, AButtonThatOutlivesItsGridPutsNothingOn) {
  eng::Button* b = s->button(s->grids[0][0]->Button_Objs[2].get());
  world.RemoveComponent(s->grids[0][0]);
  Frames(1);
  b->Click();
  EXPECT_FALSE(s->slot(0, 0)->activeSelf());
  EXPECT_TRUE(EntrySounds().empty()) << "the button's own click aside, nothing plays";
}

// The backdrop takes the picture as a screen image; the character's sprite stays as it was.
TEST_F(ItemGridTest, TheBackdropGridSetsTheScreenPictureAndEndsTheStep) {
  OpenAt(3, 3);
  s->Tap(3, 3, 1);
  EXPECT_EQ(m->Background->GetComponent<eng::UIImage>()->sprite, s->sprite(3, 3, 1));
  EXPECT_TRUE(m->Step_ForwardButton->activeSelf());
  EXPECT_FALSE(s->step[3]->NextButton->activeSelf());
}

class LastGridTest : public ItemGridTest, public ::testing::WithParamInterface<int> {};

TEST_P(LastGridTest, ShowsStepForwardAndNotNext) {
  const int k = GetParam();
  OpenAt(k, kCategories[k] - 1);
  s->Tap(k, kCategories[k] - 1, 1);
  EXPECT_TRUE(m->Step_ForwardButton->activeSelf());
  EXPECT_TRUE(s->button(m->Step_ForwardButton.get())->enabled());
  EXPECT_FALSE(s->step[k]->NextButton->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Dressup, LastGridTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(kLastGrid[info.param]); });

TEST_F(ItemGridTest, TheFirstOutfitTakesOffTheArrivalClothesForGood) {
  OpenAt(1, 1);
  s->Tap(1, 1, 1);  // jacket: the arrival clothes stay
  EXPECT_TRUE(s->slot(0, 17)->activeSelf());
  s->step[1]->NextButtonClicked();
  Frames(1);
  s->Tap(1, 2, 1);  // dress
  EXPECT_FALSE(s->slot(0, 17)->activeSelf());
  EXPECT_FALSE(s->slot(0, 18)->activeSelf());
  for (int cat : {3, 4}) {
    s->step[1]->NextButtonClicked();
    Frames(1);
    s->Tap(1, cat, 1);
  }
  m->Step_ForwardButtonClicked();
  m->Step_BackwardButtonClicked();
  EXPECT_FALSE(s->slot(0, 17)->activeSelf());
  EXPECT_FALSE(s->slot(0, 18)->activeSelf());
}

// Picking eyes resets their tint and raises the flag; the next item of any
// other grid resets it once more and clears the flag; later items leave it.
TEST_F(ItemGridTest, EyesResetTheirTintAndTheFollowingItemResetsItOnce) {
  const eng::Color dim{0.5f, 0.5f, 0.5f, 0.5f};
  SetTint(1, dim);
  s->step[0]->NextButtonClicked();
  Frames(1);
  s->Tap(0, 1, 1);
  EXPECT_EQ(Tint(1), (eng::Color{1, 1, 1, 1}));
  EXPECT_TRUE(Load_Buttonz::EyesBlink);
  SetTint(1, dim);
  s->step[0]->NextButtonClicked();
  Frames(1);
  s->Tap(0, 2, 1);
  EXPECT_EQ(Tint(1), (eng::Color{1, 1, 1, 1}));
  EXPECT_FALSE(Load_Buttonz::EyesBlink);
  SetTint(1, dim);
  s->Tap(0, 2, 2);
  EXPECT_EQ(Tint(1), dim);
}

// The flag is the grids' class-wide value: a scene load keeps it, a new run clears it.
TEST_F(ItemGridTest, EyesBlinkOutlivesTheSceneButNotTheProcess) {
  s->step[0]->NextButtonClicked();
  Frames(1);
  s->Tap(0, 1, 1);
  ASSERT_TRUE(world.LoadSceneNow("06_Dressup")) << Errors();  // the scene comes again with grids of its own
  Frames(2);
  EXPECT_TRUE(Load_Buttonz::EyesBlink);
  eng::TypeRegistry::Instance().ResetAllStatics();
  EXPECT_FALSE(Load_Buttonz::EyesBlink);
}

// No button starts out chosen, so the first is pressed like any other; the
// pressed one grows to 1.1 with the selected frame and stops taking presses,
// the one before shrinks back.
TEST_F(ItemGridTest, HighlightEasesByTenTimesTheFrameTime) {
  Load_Buttonz* g = s->grids[0][0];
  eng::GameObject* first = g->Button_Objs[0].get();
  eng::GameObject* second = g->Button_Objs[1].get();
  ASSERT_TRUE(s->button(first)->enabled());
  s->Tap(0, 0, 0);
  Frames(30);
  EXPECT_FALSE(s->button(first)->enabled());
  s->Tap(0, 0, 1);
  Frames(1);  // 1/60 s: a sixth of the gap closes
  EXPECT_NEAR(second->transform().localScale.x, 1 + 0.1f / 6, 1e-5);
  EXPECT_LT(first->transform().localScale.x, 1.1f);
  EXPECT_EQ(second->GetComponent<eng::UIImage>()->sprite, g->SelectedImage);
  EXPECT_EQ(first->GetComponent<eng::UIImage>()->sprite, g->PreviousImage);
  EXPECT_FALSE(s->button(second)->enabled());
  EXPECT_TRUE(s->button(first)->enabled());
  world.Step(0.5f);  // a long frame closes the whole gap, never more
  EXPECT_FLOAT_EQ(second->transform().localScale.x, 1.1f);
  EXPECT_FLOAT_EQ(first->transform().localScale.x, 1.f);
  EXPECT_FLOAT_EQ(second->transform().localScale.z, 1.f);
}

// Returning to a category keeps its pick highlighted and unpressable, and the
// way on open: the pick still counts.
TEST_F(ItemGridTest, ReturningToACategoryKeepsItsPick) {
  s->Tap(0, 0, 2);
  Frames(30);
  s->step[0]->NextButtonClicked();
  Frames(30);
  s->step[0]->PreviousButtonClicked();
  Frames(1);
  EXPECT_TRUE(s->step[0]->NextButton->activeSelf());
  EXPECT_FALSE(s->button(s->grids[0][0]->Button_Objs[2].get())->enabled());
  EXPECT_GT(s->grids[0][0]->Button_Objs[2]->transform().localScale.x, 1.09f);
}

TEST_F(ItemGridTest, HeaderTabsGrowToOnePointOhFive) {
  eng::GameObject* row = s->Make("Header", nullptr, false);
  auto* h = row->AddComponent<game::HeaderSelection>();
  eng::GameObject* a = s->ButtonObj("TabA", row);
  eng::GameObject* b = s->ButtonObj("TabB", row);
  h->CurrentCharacter = a;
  h->SelectedImage = DressupScene::Sprite("tab_on");
  row->SetActive(true);
  EXPECT_EQ(game::HeaderSelection::instance, h);
  world.Step(1);
  EXPECT_FLOAT_EQ(a->transform().localScale.x, 1.05f);
  h->Item_ButtonClicked(b);
  world.Step(1);
  EXPECT_FLOAT_EQ(b->transform().localScale.x, 1.05f);
  EXPECT_FLOAT_EQ(a->transform().localScale.x, 1.f);
  EXPECT_TRUE(eng::Log::Contains("TabB"));
  row->SetActive(false);
  row->SetActive(true);  // enabling selects the first tab again, keeping the previous one
  EXPECT_EQ(h->SelectedObject, a);
  EXPECT_EQ(h->PreviousObject, a);
}

TEST_F(ItemGridTest, ThumbnailsTakeTheirPicturesNaturalSize) {
  eng::GameObject* holder = s->Make("Thumbs", nullptr, false);
  auto* icons = holder->AddComponent<game::Load_Iconz>();
  for (int k = 0; k < 2; ++k) {
    eng::GameObject* o = s->Make("Thumb" + std::to_string(k), holder);
    o->AddComponent<eng::UIImage>()->size = {10, 10};
    icons->Iconz_Objs.push_back(o);
  }
  icons->Iconz_Sprites = {DressupScene::Sprite("t0", {120, 80}), DressupScene::Sprite("t1", {96, 150})};
  holder->SetActive(true);
  Frames(1);
  EXPECT_EQ(icons->Iconz_Objs[0]->GetComponent<eng::UIImage>()->size, (eng::Vec2{120, 80}));
  EXPECT_EQ(icons->Iconz_Objs[1]->GetComponent<eng::UIImage>()->sprite, icons->Iconz_Sprites[1]);
  EXPECT_EQ(icons->Iconz_Objs[1]->GetComponent<eng::UIImage>()->size, (eng::Vec2{96, 150}));
}

}  // namespace
}  // namespace dressuptest
