/*
 * Asks which control lies under a point, first through RaycastUI directly and then through the
 * pointer, which scrolls and drags what it finds. A hit can name a target, name the object that
 * takes over a drag, or be blocked with no target at all. Canvas order decides first, then the
 * place in the hierarchy. Points are given in canvas units and turned into screen ones by Screen,
 * so the numbers can be compared with the positions and sizes in each test.
 */
#include "engine/input/PointerRouter.h"
#include "engine/ui/RaycastUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class RaycastUITest : public UITest {
 protected:
  eng::GameObject* ButtonAt(eng::GameObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    auto* o = Child(parent, name, at);
    Add<eng::UIImage>(o, size);
    o->AddComponent<eng::Button>();
    return o;
  }
  // Gives only the target, so a point that is blocked and a point over nothing can't be told apart
  // here. Tests that care read the whole hit.
  eng::GameObject* TargetAt(eng::Vec2 canvasPoint) {
    return eng::RaycastUI(world, Screen(canvasPoint.x, canvasPoint.y)).targetObject;
  }
};

// "Under" spans 200 each way, "Child" runs from 50 to 150 in x and "Later" from -200 to -100, so
// every point probed has a different winner. At (0, 500) only the full-screen button is left.
TEST_F(RaycastUITest, TheTopmostControlTakesThePointer) {
  auto* back = MakeCanvas(5);
  auto* front = MakeCanvas(0);
  auto* under = ButtonAt(back, "Under", {0, 0}, {400, 400});
  auto* child = ButtonAt(under, "Child", {100, 0}, {100, 100});
  auto* later = ButtonAt(back, "Later", {-150, 0}, {100, 100});
  auto* lowCanvas = ButtonAt(front, "LowCanvas", {0, 0}, test::kTestScreen);
  EXPECT_EQ(TargetAt({0, 0}), under);       // the higher sorting order wins over hierarchy order
  EXPECT_EQ(TargetAt({100, 0}), child);     // children above their parent
  EXPECT_EQ(TargetAt({-150, 0}), later);    // later siblings above earlier ones
  EXPECT_EQ(TargetAt({0, 500}), lowCanvas);
  // An image that is no raycast target lets the pointer through to the parent, although its button
  // is still interactable.
  child->GetComponent<eng::UIImage>()->raycastTarget = false;
  EXPECT_EQ(TargetAt({100, 0}), under);
  child->GetComponent<eng::Button>()->interactable = false;
  child->GetComponent<eng::UIImage>()->raycastTarget = true;
  EXPECT_EQ(TargetAt({100, 0}), under);  // a disabled button hands the tap to the control around it
  // Hiding the parent takes the child out as well, and "Later" doesn't reach x 100, so the lower
  // canvas gets the point.
  under->SetActive(false);
  EXPECT_EQ(TargetAt({100, 0}), lowCanvas);
}

// The overlay has no button, so it yields a blocked hit with a null target. With it hidden, "Play"
// is found at the centre, and (0, 700) is clear since "Play" reaches only 75 up.
TEST_F(RaycastUITest, AFullScreenGraphicBlocksWhatIsUnderIt) {
  auto* canvas = MakeCanvas();
  ButtonAt(canvas, "Play", {0, 0}, {300, 150});
  auto* blocker = Child(canvas, "Overlay");
  Add<eng::UIImage>(blocker, test::kTestScreen);
  eng::UIHit hit = eng::RaycastUI(world, Screen(0, 0));
  EXPECT_TRUE(hit.blocked);
  EXPECT_EQ(hit.target, nullptr);
  blocker->SetActive(false);
  EXPECT_TRUE(eng::RaycastUI(world, Screen(0, 0)).target);
  EXPECT_FALSE(eng::RaycastUI(world, Screen(0, 700)).blocked);
}

// The view is 300 high and shows y from -150 to 150. "Clipped" spans 350 to 450, so it neither
// takes nor blocks the pointer there. "Inside" stays the target for a tap while the view is named
// for a drag.
TEST_F(RaycastUITest, ScrollViewClipsItsChildrenAndTakesOverTheirDrags) {
  auto* canvas = MakeCanvas();
  auto* sv = Child(canvas, "Flags");
  Add<eng::ScrollView>(sv, {600, 300});
  auto* content = Child(sv, "Content");
  sv->GetComponent<eng::ScrollView>()->content = content;
  auto* inside = ButtonAt(content, "Inside", {0, 0}, {100, 100});
  ButtonAt(content, "Clipped", {0, 400}, {100, 100});
  eng::UIHit hit = eng::RaycastUI(world, Screen(0, 0));
  EXPECT_EQ(hit.targetObject, inside);
  EXPECT_EQ(hit.dragTakerObject, sv);
  EXPECT_FALSE(eng::RaycastUI(world, Screen(0, 400)).blocked);
}

TEST_F(RaycastUITest, TheWheelScrollsTheViewUnderThePointerWithinBounds) {
  auto* canvas = MakeCanvas();
  auto* svObj = Child(canvas, "Flags");
  auto* sv = Add<eng::ScrollView>(svObj, {600, 300});
  sv->horizontal = false;
  auto* content = Child(svObj, "Content");
  sv->content = content;
  // Half of what overhangs: (900 - 300) / 2 = 300.
  sv->contentSize = {600, 900};  // the content's centre may go from -300 to 300
  ButtonAt(content, "Flag", {0, 0}, {100, 100});
  Frames(1);
  EXPECT_TRUE(world.pointer().Wheel(Screen(0, 0), -1)) << "over a control inside the view";
  EXPECT_FLOAT_EQ(content->transform().localPosition.y, eng::ScrollView::kWheelStep) << "towards the player: down the list";
  // This point is inside the view but off the flag, which reaches 50 from the centre, so the view
  // itself must answer the wheel.
  world.pointer().Wheel(Screen(250, 100), -5);
  EXPECT_FLOAT_EQ(content->transform().localPosition.y, 300) << "stops at the end";
  world.pointer().Wheel(Screen(0, 0), 1);
  EXPECT_FLOAT_EQ(content->transform().localPosition.y, 300 - eng::ScrollView::kWheelStep);
  Frames(30);
  EXPECT_FLOAT_EQ(content->transform().localPosition.y, 300 - eng::ScrollView::kWheelStep) << "no coasting after";
  EXPECT_FALSE(world.pointer().Wheel(Screen(0, 700), -1)) << "nothing under the pointer";
}

// The press lands on a button, yet the view takes the drag. The 50 upwards is lost because
// vertical is off, and the limit in x is (1200 - 600) / 2 = 300.
TEST_F(RaycastUITest, DraggingAScrollViewMovesItsContentWithinBounds) {
  auto* canvas = MakeCanvas();
  auto* svObj = Child(canvas, "List");
  auto* sv = Add<eng::ScrollView>(svObj, {600, 300});
  sv->vertical = false;
  auto* content = Child(svObj, "Content");
  sv->content = content;
  sv->contentSize = {1200, 300};
  ButtonAt(content, "Item", {0, 0}, {100, 100});
  Frames(1);
  world.pointer().Press(Screen(0, 0));
  Frames(1);
  world.pointer().MoveTo(Screen(-200, 50));
  Frames(1);
  EXPECT_FLOAT_EQ(content->transform().localPosition.x, -200);
  EXPECT_FLOAT_EQ(content->transform().localPosition.y, 0);
  world.pointer().MoveTo(Screen(-1000, 0));
  Frames(1);
  world.pointer().Release(Screen(-1000, 0));
  // The pull to -1000 goes far past the end, so the content is given time to settle before the
  // exact check.
  Frames(120);
  EXPECT_FLOAT_EQ(content->transform().localPosition.x, -300);  // springs back to the far edge
}

}  // namespace
}  // namespace uitest
