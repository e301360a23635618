/*
 * Checks how a carousel of three cells, 400 apart, turns calls, swipes, taps and wheel notches
 * into a selected index. The index changes at once and is reported to the listener, while the
 * scroll position follows over later frames. Tests therefore run up to 90 frames wherever the next
 * step depends on where the cells are. The reported list holds the changes in order, so repeats
 * and refused moves show up as entries that should not be there.
 */
#include "engine/ui/CarouselScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class CarouselTest : public UITest {
 protected:
  // The cells exist before SetItems, which fills their labels. The listener is in place before it
  // too, and SetItems must report nothing: the first SelectCell(0) of a test is still a change and
  // gives the first entry.
  void SetUp() override {
    UITest::SetUp();
    auto* o = Child(MakeCanvas(), "Carousel");
    carousel = Add<eng::CarouselScrollView>(o, {1080, 800});
    carousel->cellSpacing = 400;
    content = Child(o, "Content");
    carousel->content = content;
    for (int i = 0; i < 3; ++i) {
      auto* cell = Child(content, "Entry" + std::to_string(i));
      Add<eng::UIImage>(cell, {300, 500});
      Add<eng::Text>(Child(cell, "Label"), {300, 60});
    }
    carousel->OnSelectionChanged(carousel, [this](int i) { reported.push_back(i); });
    carousel->SetItems({{"Cell 0"}, {"Cell 1"}, {"Cell 2"}});
  }
  // Measured from the content object, so the centred cell is at 0. With cell 2 selected and at
  // rest, cell 1 is at -400.
  float CellX(int i) { return content->transform().GetChild(i)->localPosition.x; }
  // Moves in equal steps, one a frame, so dx and frames together set the speed: -60 over 3 frames
  // is 20 px a frame, -110 over 30 is under 4. The frame after the release lets the carousel
  // choose its cell.
  void Swipe(float dx, int frames = 5) {
    world.pointer().Press(Screen(0, 0));
    Frames(1);
    for (int k = 1; k <= frames; ++k) {
      world.pointer().MoveTo(Screen(dx * k / frames, 0));
      Frames(1);
    }
    world.pointer().Release(Screen(dx, 0));
    Frames(1);
  }
  eng::CarouselScrollView* carousel = nullptr;
  eng::GameObject* content = nullptr;
  std::vector<int> reported;
};

TEST_F(CarouselTest, CellsShowTheirItemsTextsUnlessTheyKeepTheirOwn) {
  auto label = [&](int i) { return content->transform().GetChild(i)->gameObject->GetComponentInChildren<eng::Text>()->text; };
  EXPECT_EQ(label(2), "Cell 2");
  content->transform().GetChild(1)->gameObject->GetComponentInChildren<eng::Text>()->text = "Nia";
  carousel->showItemText = false;
  carousel->SetItems({{"Cell 0"}, {"Cell 1"}, {"Cell 2"}});
  EXPECT_EQ(label(1), "Nia") << "the cell keeps the words the scene gave it";
  EXPECT_EQ(carousel->cellCount(), 3);
}

// Picking the same cell twice, stepping back from the first and asking for 3 or -1 leave only one
// report, and the third SelectNextCell stops at cell 2 without another.
TEST_F(CarouselTest, SelectionReportsOncePerChangeAndNothingPastEitherEnd) {
  EXPECT_EQ(content->transform().GetChild(1)->gameObject->GetComponentInChildren<eng::Text>()->text, "Cell 1");
  carousel->SelectCell(0);
  carousel->SelectCell(0);
  carousel->SelectPrevCell();
  carousel->SelectCell(3);
  carousel->SelectCell(-1);
  EXPECT_EQ(reported, (std::vector<int>{0}));
  carousel->SelectNextCell();
  carousel->SelectNextCell();
  carousel->SelectNextCell();
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
  // The index changes at once; the cells get there over the next frames.
  EXPECT_EQ(carousel->selectedIndex(), 2);
  EXPECT_EQ(carousel->scrollPosition(), 0.f);
  Frames(90);
  EXPECT_FLOAT_EQ(carousel->scrollPosition(), 2.f);
  EXPECT_FLOAT_EQ(CellX(2), 0.f);
  EXPECT_FLOAT_EQ(CellX(1), -400.f);
  EXPECT_LT(content->transform().GetChild(1)->localScale.x, 1.f);
  carousel->SelectPrevCell();
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1}));
}

// The swipe of -300 covers three quarters of a cell and so goes to the next, while 40 is a tenth
// and stays. The list at the end has no entry for the swipe that stayed.
TEST_F(CarouselTest, SwipeSelectsTheCellItComesToRestOnAndTapSelectsTheTappedCell) {
  carousel->SelectCell(0);
  Frames(1);
  Swipe(-300);  // leftwards: the next cell comes in
  EXPECT_EQ(carousel->selectedIndex(), 1);
  Frames(90);
  Swipe(-2000);  // past the last cell: rests on it
  EXPECT_EQ(carousel->selectedIndex(), 2);
  Frames(90);
  Swipe(40);  // too short to leave the cell
  EXPECT_EQ(carousel->selectedIndex(), 2);
  Frames(90);
  Tap(Screen(-400, 0));  // the cell left of the centred one
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1}));
}

// A quarter of 400 is 100 px, so at slow speed -110 moves on and -90 falls back. The flick of -60
// is short of that and counts only through its speed, 20 px a frame, where the nudge of -40 makes
// 8.
TEST_F(CarouselTest, AQuarterOfACellOrAQuickFlickMovesOnACell) {
  struct Case {
    float dx;  // cells are 400 px apart
    int frames;
    int selected;
  };
  const Case cases[] = {
      {-110, 30, 1},  // slowly, past a quarter
      {-90, 30, 0},   // slowly, short of a quarter: back to the cell
      {-60, 3, 1},    // a quick flick
      {60, 3, 0},     // a flick past the first cell: stays
      {-40, 5, 0},    // a slow nudge
  };
  for (const Case& c : cases) {
    // Every case starts from cell 0 at rest, whatever the one before it selected.
    carousel->SelectCell(0);
    Frames(90);
    Swipe(c.dx, c.frames);
    EXPECT_EQ(carousel->selectedIndex(), c.selected) << c.dx << " px over " << c.frames << " frames";
  }
}

// No frame runs between the notches, so each one must step from the selected index and not from
// where the cells have got to. The third notch is past the last cell and reports nothing.
TEST_F(CarouselTest, AWheelNotchStepsOneCell) {
  carousel->SelectCell(0);
  Frames(1);
  reported.clear();
  carousel->OnWheel(-1);
  carousel->OnWheel(-1);
  carousel->OnWheel(-1);
  carousel->OnWheel(1);
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 1}));
}

// With cell 0 centred, cell 1 lies at x 400, where the tap lands. Without its button the same tap
// would select the cell.
TEST_F(CarouselTest, TappingAButtonInACellLeavesTheSelectionToTheButton) {
  auto* entry1 = content->transform().GetChild(1)->gameObject;
  entry1->AddComponent<eng::Button>()->AddListener(entry1, [] { gCalls.push_back("button"); });
  carousel->SelectCell(0);
  Frames(30);
  Tap(Screen(400, 0));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"button"}));
  EXPECT_EQ(carousel->selectedIndex(), 0);
}

}  // namespace
}  // namespace uitest
