/*
 * Drives a pointer through a small world frame by frame and checks which behaviours hear a press,
 * a drag and a release. Touchable and Late append a text to the shared gHits in their callbacks,
 * so one comparison of that list covers who was called, how often and in what order. The fixture
 * empties gHits and sets up a camera before a test body runs. A test then builds its objects, runs
 * a frame, presses or releases, and runs more frames before it looks at the list.
 */
#include "engine/input/PointerRouter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Canvas.h"
#include "engine/run/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> gHits;

// Puts the object's name into the logged text, so boxes that share this type stay apart in gHits.
class Touchable : public eng::Behaviour {
 public:
  void OnPointerDown() override { gHits.push_back(gameObject()->name + ".down"); }
  void OnPointerDrag() override { gHits.push_back(gameObject()->name + ".drag"); }
  void OnPointerUp() override { gHits.push_back(gameObject()->name + ".up"); }
};

class PointerRouterTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // gHits is a global and outlives the fixture, so entries left by an earlier test would spoil
    // this one's comparison.
    gHits.clear();
    eng::TypeRegistry::Instance().Register<Touchable>("Touchable");
    auto* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<eng::Camera>();
  }
  eng::GameObject* Box(const std::string& name, int order, eng::Vec2 at) {
    auto* o = world.CreateObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->AddComponent<eng::SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<eng::BoxCollider2D>()->size = {2, 2};
    o->AddComponent<Touchable>();
    return o;
  }
};

TEST_F(PointerRouterTest, PressGoesToTheTopmostColliderAndDragRunsEveryFrameWhileHeld) {
  // low and high both cover the pressed point: high spans x from -0.5 to 1.5. far has the largest
  // sortingOrder but spans 3 to 5, so order counts only among the colliders that are hit.
  Box("low", 1, {0, 0});
  Box("high", 5, {0.5f, 0});
  Box("far", 9, {4, 4});
  Frames(1);
  world.pointer().Press(test::kTestScreenCentre);  // the screen centre is world (0, 0)
  // The first drag comes in the same frame as the press, so three held frames give one down and
  // three drags. The release frame adds an up and no drag.
  Frames(3);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(2);
  EXPECT_EQ(gHits, (std::vector<std::string>{"high.down", "high.drag", "high.drag", "high.drag", "high.up"}));
}

class Late : public eng::Behaviour {
 public:
  void OnPointerDown() override { gHits.push_back("late.down"); }
  void OnPointerDrag() override { gHits.push_back("late.drag"); }
  void OnPointerUp() override { gHits.push_back("late.up"); }
};

TEST_F(PointerRouterTest, ABehaviourAddedToThePressedObjectJoinsThePress) {
  // The finger already rests on a tool that may be dragged again: it is picked up then.
  auto* o = world.CreateObject("tool");
  // Nothing on this object listens when the press lands, yet the press has to stay tied to it for
  // Late to join later.
  o->AddComponent<eng::SpriteRenderer>();
  o->AddComponent<eng::BoxCollider2D>()->size = {2, 2};
  Frames(1);
  world.pointer().Press(test::kTestScreenCentre);
  Frames(1);
  o->AddComponent<Late>();
  // Late gets a down of its own and a drag in its first frame, then one more drag in the second.
  Frames(2);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(1);
  EXPECT_EQ(gHits, (std::vector<std::string>{"late.down", "late.drag", "late.drag", "late.up"}));
}

TEST_F(PointerRouterTest, ABehaviourAddedAfterAPressedOneWasTakenOffGetsNothingOfThatPress) {
  auto* o = Box("tool", 1, {0, 0});
  Frames(1);
  world.pointer().Press(test::kTestScreenCentre);
  Frames(1);
  world.RemoveComponent(o->GetComponent<Touchable>());  // the tool hit its spot
  Frames(1);
  o->AddComponent<Late>();  // and may be used again, while the finger still holds that press
  Frames(2);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(1);
  // Both entries date from the first frame of the press; the five steps after the removal add
  // nothing.
  EXPECT_EQ(gHits, (std::vector<std::string>{"tool.down", "tool.drag"}));
  gHits.clear();
  // Press and release come before the same frame: both are still delivered, in order, with no drag
  // between them.
  world.pointer().Press(test::kTestScreenCentre);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(1);
  EXPECT_EQ(gHits, (std::vector<std::string>{"late.down", "late.up"})) << "a later press reaches it";
}

TEST_F(PointerRouterTest, RemovedBehaviourGetsNoReleaseButTheRestOfTheObjectDoes) {
  auto* o = Box("tool", 1, {0, 0});
  Frames(1);
  world.pointer().Press(test::kTestScreenCentre);
  Frames(1);
  world.RemoveComponent(o->GetComponent<Touchable>());
  Frames(1);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(1);
  EXPECT_EQ(gHits, (std::vector<std::string>{"tool.down", "tool.drag"}));
}

TEST_F(PointerRouterTest, PressOutsideEveryColliderReachesNobody) {
  Box("a", 1, {0, 0});
  Frames(1);
  world.pointer().Press({20, 20});
  Frames(1);
  world.pointer().Release({20, 20});
  Frames(1);
  EXPECT_TRUE(gHits.empty());
}

TEST_F(PointerRouterTest, UserInterfaceTakesThePointerBeforeTheWorld) {
  Box("under", 1, {0, 0});
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* button = world.CreateObject("Button", canvas);
  button->AddComponent<eng::UIImage>()->size = {200, 200};
  // The listener holds this local by reference, so the button may be clicked only while the test
  // body is running.
  int clicks = 0;
  button->AddComponent<eng::Button>()->AddListener(button, [&] { ++clicks; });
  Frames(1);
  world.pointer().Press(test::kTestScreenCentre);
  Frames(1);
  world.pointer().Release(test::kTestScreenCentre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(gHits.empty()) << "the collider under the button gets nothing";
  // Beside the 200 px button, still on the box (120 px a unit): the world again.
  const eng::Vec2 beside = test::kTestScreenCentre + eng::Vec2{110, 0};
  // The button reaches 100 px from the centre and the box 120 px, so a point 110 px to the right
  // is on the box alone.
  world.pointer().Press(beside);
  Frames(1);
  world.pointer().Release(beside);
  Frames(1);
  EXPECT_EQ(gHits, (std::vector<std::string>{"under.down", "under.drag", "under.up"}));
}

}  // namespace
