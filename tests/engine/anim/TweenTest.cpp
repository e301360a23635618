/*
 * Checks the easing curves on their own, then tweens started from code through the world's tween
 * manager. A tween is built by chaining calls for delay, ease, loops, owner and completion, and
 * moves on as the world steps in frames of 1/60 s. The probe on the controller records completions
 * with their frame numbers, so timing is tested to the exact frame. The later tests end tweens
 * early: by Kill, by destroying the object, or by the end of an owner.
 */
#include <gtest/gtest.h>

#include <new>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimProbe.h"

namespace {

using animtest::Probe;
using eng::Vec3;

TEST(EaseTest, OutBackFollowsItsFormulaAndOvershoots) {
  // The values follow 1 + 2.70158x³ + 1.70158x² with x = t - 1. At t = 0.5 that is 1 - 0.3376975 +
  // 0.425395 = 1.0876975.
  struct Case {
    float t, expected;
  } cases[] = {{0, 0}, {0.25f, 0.8174097f}, {0.5f, 1.0876975f}, {1, 1}};
  for (auto c : cases) EXPECT_NEAR(eng::Evaluate(eng::Ease::OutBack, c.t), c.expected, 1e-5f) << "t=" << c.t;
  float peak = 0;
  // The curve tops out at about 1.1 near t = 0.58, so steps of 0.01 find a value well above 1.07.
  for (int i = 1; i < 100; ++i) peak = std::max(peak, eng::Evaluate(eng::Ease::OutBack, i / 100.f));
  EXPECT_GT(peak, 1.07f) << "passes the target before settling on it";
}

TEST(EaseTest, EveryNamedEaseStartsAtZeroAndEndsAtOne) {
  std::set<eng::Ease> seen;
  for (auto& [name, ease] : eng::EnumNames(eng::Ease{})) {
    EXPECT_EQ(eng::Evaluate(ease, 0), 0) << name;
    EXPECT_EQ(eng::Evaluate(ease, 1), 1) << name;
    // This is a loose bound for the middle of the curve, but it also fails on NaN, for which the
    // comparison is false.
    EXPECT_GT(eng::Evaluate(ease, 0.5f), -0.5f) << name;
    seen.insert(ease);
  }
  // The set keeps distinct values, so two names for one ease would count once.
  EXPECT_EQ(seen.size(), 12u) << "every ease has one name";
}

class TweenTest : public animtest::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    tool = world.CreateObject("Tool");
    controller = world.CreateObject("Controller");
    probe = controller->AddComponent<Probe>();
  }
  eng::GameObject* tool = nullptr;
  eng::GameObject* controller = nullptr;
  Probe* probe = nullptr;
};

// The delay is 6 frames and the move 18, so completion falls in frame 24. The target has z = 0
// while the tool stands at z = 5, which shows that OnlyXY keeps z out of the move.
TEST_F(TweenTest, HitTweenWaitsForItsDelayOvershootsAndCompletesOnceByName) {
  tool->transform().localPosition = {-0.561f, 0.331f, 5};
  world.tweens()
      .MoveLocal(tool, {-0.642f, 0.429f, 0}, 0.3f)
      .OnlyXY()
      .SetDelay(0.1f)
      .SetEase(eng::Ease::OutBack)
      .OnComplete(controller, "Done");
  Frames(5);
  EXPECT_EQ(tool->transform().localPosition, (Vec3{-0.561f, 0.331f, 5})) << "nothing moves during the delay";
  float furthest = 0;
  // Together with the 5 frames above, these 18 steps stop at frame 23, one before the end. The
  // move is 0.081 long and overshoots by about a tenth, so x reaches roughly -0.650.
  for (int f = 6; f < 24; ++f) {
    Frames(1);
    furthest = std::min(furthest, tool->transform().localPosition.x);
  }
  EXPECT_LT(furthest, -0.642f) << "out-back passes the target";
  EXPECT_TRUE(probe->calls.empty()) << "not complete before 0.4 s";
  Frames(1);  // 24 frames = 0.4 s
  EXPECT_EQ(tool->transform().localPosition, (Vec3{-0.642f, 0.429f, 5})) << "lands exactly; z untouched";
  Frames(30);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Done"});
  EXPECT_EQ(probe->frames, std::vector<long>{24});
  EXPECT_EQ(world.tweens().active(), 0u);
}

TEST_F(TweenTest, TweenStartedDuringAFrameEndsItsLengthOfGameTimeLater) {
  // Started in frame 1's Update (a hit): 0.1 s delay + 0.3 s end in frame 25, 0.4 s later.
  probe->onUpdate = [&] {
    world.tweens().MoveLocal(tool, {1, 0, 0}, 0.3f).SetDelay(0.1f).OnComplete(controller, "Done");
  };
  // Started from a completion in frame 6: ends in frame 30.
  eng::GameObject* other = world.CreateObject("Other");
  world.tweens().MoveLocal(other, {1, 0, 0}, 0.1f).OnComplete([&] {
    world.tweens().MoveLocal(other, {2, 0, 0}, 0.3f).SetDelay(0.1f).OnComplete(controller, "Done");
  });
  Frames(40);
  // Each of these tweens takes 24 frames counted from the frame after its start: 1 + 24 = 25 and 6
  // + 24 = 30. Counting the starting frame as well would end them one frame early.
  EXPECT_EQ(probe->frames, (std::vector<long>{25, 30}));
  EXPECT_EQ(other->transform().localPosition.x, 2);
}

TEST_F(TweenTest, TitlePulseSixPingPongLegsEndAtTheStartScale) {
  tool->transform().localScale = {1, 1, 1};
  world.tweens()
      .Scale(tool, {0.77f, 0.77f, 0}, 0.7f)
      .SetEase(eng::Ease::Linear)
      .SetLoops(6, eng::LoopType::PingPong)
      .OnComplete(controller, "Done");
  // A leg is 42 frames, so this is half of one: 1 - 0.23 / 2 = 0.885.
  Frames(21);
  EXPECT_NEAR(tool->transform().localScale.x, 0.885f, 1e-4f);
  Frames(21);  // 0.7 s
  EXPECT_NEAR(tool->transform().localScale.x, 0.77f, 1e-4f);
  EXPECT_NEAR(tool->transform().localScale.z, 0, 1e-4f);
  Frames(42);  // 1.4 s: back
  EXPECT_NEAR(tool->transform().localScale.x, 1, 1e-4f);
  // This brings the total to 21 + 21 + 42 + 167 = 251 frames, one short of the six legs. An even
  // number of legs ends at the start scale.
  Frames(167);
  EXPECT_TRUE(probe->calls.empty());
  Frames(1);  // 252 frames = 4.2 s
  EXPECT_EQ(tool->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(probe->frames, std::vector<long>{252});
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndKillStopsThem) {
  world.tweens()
      .RotateLocal(tool, {0, 0, 90}, 0.5f)
      .SetLoops(-1, eng::LoopType::Restart)
      .OnComplete(controller, "Done");
  // 600 frames are 10 s, or twenty rounds of 0.5 s, and the tween still counts as active.
  Frames(600);
  EXPECT_EQ(world.tweens().active(), 1u);
  world.tweens().Kill(tool);
  EXPECT_EQ(world.tweens().active(), 0u);
  Frames(1);
  EXPECT_TRUE(probe->calls.empty());
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedWithoutACall) {
  world.tweens().MoveLocal(tool, {1, 1, 0}, 0.2f).OnComplete(controller, "Done");
  eng::GameObject* other = world.CreateObject("Other");
  // The tool has two roles here: it is moved by the first tween and is the completion target of
  // the second. Destroying it must end the first and cost the second only its call.
  world.tweens().MoveLocal(other, {1, 1, 0}, 0.2f).OnComplete(tool, "Done");
  Frames(2);
  world.Destroy(tool);
  Frames(60);
  EXPECT_TRUE(probe->calls.empty());
  EXPECT_EQ(world.tweens().active(), 0u);
  EXPECT_EQ(other->transform().localPosition, (Vec3{1, 1, 0})) << "a tween whose handler target went away still runs";
}

TEST_F(TweenTest, AnOwnersTweensEndWithItAndANewcomerAtItsAddressOwnsNoneOfThem) {
  // Two owners made in turn in one piece of storage: the second has the first's address.
  alignas(eng::Component) unsigned char storage[sizeof(eng::Component)];
  auto* first = new (storage) eng::Component;
  world.tweens().MoveLocal(tool, {1, 0, 0}, 1).SetOwner(first);
  // The destructor is called by hand because placement new has no matching delete. It must run
  // before the second component is built in the same bytes.
  first->~Component();
  auto* second = new (storage) eng::Component;
  world.tweens().MoveLocal(controller, {1, 0, 0}, 1).SetOwner(second);

  world.tweens().KillOwnedBy(second);
  EXPECT_EQ(world.tweens().active(), 1u) << "the newcomer killed only its own tween";
  // The first owner's tween is not removed at the moment its owner ends but while frames run, and
  // it must not move the tool before that.
  Frames(2);
  EXPECT_EQ(world.tweens().active(), 0u) << "the first owner's tween ended with it";
  EXPECT_EQ(tool->transform().localPosition, (Vec3{0, 0, 0}));
  second->~Component();
}

TEST_F(TweenTest, ShakeSettlesBackWhereItStartedAndFadeDrivesTheTint) {
  tool->transform().localPosition = {2, 3, 0};
  auto* sprite = tool->AddComponent<eng::SpriteRenderer>();
  world.tweens().Shake(tool, {0.2f, 0.2f, 0}, 0.5f, 10);
  world.tweens().Fade(tool, 0.25f, 0.5f).SetEase(eng::Ease::Linear);
  bool moved = false;
  // The shake and the fade last 30 frames, so 29 leave them one short. The alpha is then 1 - 0.75
  // * 29 / 30 = 0.275.
  for (int f = 0; f < 29; ++f) {
    Frames(1);
    Vec3 p = tool->transform().localPosition;
    moved = moved || std::abs(p.x - 2) > 0.02f || std::abs(p.y - 3) > 0.02f;
    EXPECT_LE(std::abs(p.x - 2), 0.2f);
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(sprite->color.a, 1 - 0.75f * 29 / 30, 1e-4f);
  Frames(1);
  EXPECT_EQ(tool->transform().localPosition, (Vec3{2, 3, 0}));
  EXPECT_EQ(sprite->color.a, 0.25f);
}

}  // namespace
