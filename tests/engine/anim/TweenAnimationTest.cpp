/*
 * Loads scenes holding TweenAnimation components and checks how they are started by id, rewound,
 * delayed, auto-played, copied and completed. The world's tween manager restarts the animations of
 * an object that share an id, and frames of 1/60 s then advance them. Completions arrive as named
 * handler calls on a Probe, which records the call names and the frames they came in. A second,
 * parameterised fixture loads broken components and looks for the expected text in the last error.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimProbe.h"

namespace {

using animtest::Probe;
using eng::Vec3;

class TweenAnimationTest : public animtest::AnimTest {
 protected:
  // Two animations share the id ScaleOn_Icon1, but only the scale has an onComplete, so one full
  // run of that id gives one Done call. Pulse starts by itself and also scales the icon, so tests
  // that look at the scale of another animation kill it first.
  void SetUp() override {
    AnimTest::SetUp();
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Controller", "id": "controller", "components": [{"type": "AnimProbe"}]},
      {"name": "Icon", "position": [1, 0, 0], "scale": [0.5, 0.5, 1], "components": [
        {"type": "TweenAnimation", "id": "ScaleOn_Icon1", "kind": "scale", "from": [0, 0, 0], "to": [1, 1, 1],
         "duration": 0.35, "delay": 0.2, "ease": "OutBack",
         "onComplete": {"target": "#controller", "handler": "Done"}},
        {"type": "TweenAnimation", "id": "ScaleOn_Icon1", "kind": "move", "to": [3, 2], "duration": 0.35, "delay": 0.2},
        {"type": "TweenAnimation", "id": "rotation", "kind": "rotate", "to": 360, "duration": 0.8, "ease": "Linear"},
        {"type": "TweenAnimation", "id": "Pulse", "kind": "scale", "to": 2, "duration": 0.5, "autoPlay": true,
         "loops": 2, "loopType": "PingPong"}]}
    ]})")) << LastError();
    icon = world.Find("Icon");
    probe = world.Find("Controller")->GetComponent<Probe>();
  }
  eng::GameObject* icon = nullptr;
  Probe* probe = nullptr;
};

TEST_F(TweenAnimationTest, RestartRewindsAndReplaysTheStartDelayForEveryAnimationOfTheId) {
  world.tweens().Kill(icon);  // the auto-playing pulse is not under test here
  // The return value is the number of animations started: the scale and the move.
  EXPECT_EQ(world.tweens().Restart(icon, "ScaleOn_Icon1"), 2);
  EXPECT_EQ(icon->transform().localScale, (Vec3{0, 0, 0})) << "rewound to \"from\" at once";
  // 11 frames are about 0.183 s, so both animations are still waiting out their delay.
  Frames(11);  // within the 0.2 s delay
  EXPECT_EQ(icon->transform().localScale, (Vec3{0, 0, 0}));
  EXPECT_EQ(icon->transform().localPosition, (Vec3{1, 0, 0}));
  // Now 22 frames, about 0.367 s, have passed: the 0.2 s delay is over and the 0.35 s run is about
  // halfway.
  Frames(11);
  world.tweens().Restart(icon, "ScaleOn_Icon1");  // midway: back to the start, delay counted again
  EXPECT_EQ(icon->transform().localScale, (Vec3{0, 0, 0}));
  EXPECT_EQ(icon->transform().localPosition, (Vec3{1, 0, 0})) << "a move without \"from\" rewinds to where it woke";
  // Delay and duration add up to 0.55 s, or 33 frames, so 32 stop one short. The interrupted run
  // would have ended 11 frames after the second restart, so a completion left over from it would
  // show here.
  Frames(32);
  EXPECT_TRUE(probe->calls.empty()) << "the interrupted run never completes";
  Frames(1);  // 0.55 s after the second restart
  EXPECT_EQ(icon->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(icon->transform().localPosition, (Vec3{3, 2, 0})) << "[x, y] leaves z alone";
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Done"});
  Frames(60);
  EXPECT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(world.tweens().Restart(icon, "NoSuchId"), 0);
}

TEST_F(TweenAnimationTest, AutoPlayStartsOnFirstEnableAndOneNumberTurnsAboutZ) {
  // 30 frames are 0.5 s, one leg of the ping-pong: the scale goes from (0.5, 0.5, 1) to 2 on each
  // axis. The next 30 frames bring it back.
  Frames(30);
  EXPECT_NEAR(icon->transform().localScale.x, 2, 1e-4f) << "the pulse ran from the scale it woke with";
  EXPECT_NEAR(icon->transform().localScale.z, 2, 1e-4f) << "one number scales every axis";
  Frames(30);
  EXPECT_EQ(icon->transform().localScale, (Vec3{0.5f, 0.5f, 1}));
  icon->SetActive(false);
  icon->SetActive(true);
  Frames(10);
  EXPECT_EQ(icon->transform().localScale, (Vec3{0.5f, 0.5f, 1})) << "autoPlay plays on the first enable only";
  // These angles are set after waking, so the restart has to discard them. A rotation that began
  // from the current angles would end at (10, 20, 360).
  icon->transform().localEulerAngles = {10, 20, 0};
  world.tweens().Restart(icon, "rotation");
  Frames(48);
  EXPECT_EQ(icon->transform().localEulerAngles, (Vec3{0, 0, 360})) << "rewound to the angles it woke with";
}

TEST_F(TweenAnimationTest, CopiesPlayOnTheirOwn) {
  world.tweens().Kill(icon);
  eng::GameObject* copy = world.Instantiate(*icon);
  // The copy has its own auto-playing pulse, which would write to the same scale, so it is killed
  // as well.
  world.tweens().Kill(copy);
  world.tweens().Restart(copy, "ScaleOn_Icon1");
  Frames(33);
  EXPECT_EQ(copy->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(icon->transform().localScale, (Vec3{0.5f, 0.5f, 1}));
  // The controller lies outside the copied object, so the copied completion still names it. The
  // icon's own tweens were killed, which leaves one call.
  EXPECT_EQ(probe->calls.size(), 1u) << "the copy calls the same controller";
}

TEST_F(TweenAnimationTest, AListOfCompletionsCallsEveryHandlerInOrderOnItsOwnTarget) {
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "A", "id": "a", "components": [{"type": "AnimProbe"}]},
    {"name": "B", "id": "b", "components": [{"type": "AnimProbe"}]},
    {"name": "O", "components": [
      {"type": "TweenAnimation", "id": "Go", "kind": "scale", "to": 2, "duration": 0.1, "onComplete": [
        {"target": "#a", "handler": "Begin"}, {"target": "#b", "handler": "Spot"}, {"target": "#a", "handler": "End"}]}]}
  ]})")) << LastError();
  Probe* a = world.Find("A")->GetComponent<Probe>();
  Probe* b = world.Find("B")->GetComponent<Probe>();
  world.tweens().Restart(world.Find("O"), "Go");
  // 0.1 s is 6 frames, and the seventh is a spare.
  Frames(7);
  // Handlers are recorded per probe, so Begin before End shows the list order on A, while B
  // receives only the entry that targets it.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"Begin", "End"}));
  EXPECT_EQ(b->calls, std::vector<std::string>{"Spot"});
  EXPECT_EQ(a->frames.front(), b->frames.front()) << "all in the frame the animation ends";
}

// One broken component: a label for the test name, the component's JSON, and a piece of text the
// load error must contain.
struct BadScene {
  const char* what;
  const char* component;
  const char* error;
};

// It derives from AnimTest directly, so the icon scene is not loaded before the broken one.
class TweenAnimationErrorTest : public animtest::AnimTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(TweenAnimationErrorTest, BadFieldsAreReportedWithWhatIsWrong) {
  // The object C with id "c" and a Probe is part of each scene, so a case can name a valid target
  // and fail for its own reason alone.
  std::string scene = R"({"objects": [{"name": "C", "id": "c", "components": [{"type": "AnimProbe"}]},
    {"name": "O", "components": [)" + std::string(GetParam().component) + "]}]}";
  EXPECT_FALSE(Load(scene));
  EXPECT_NE(LastError().find(GetParam().error), std::string::npos) << LastError();
}

// The label becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores. In the case with two completions, [1] in the error counts from zero and so points
// at the second.
INSTANTIATE_TEST_SUITE_P(
    Fields, TweenAnimationErrorTest,
    ::testing::Values(
        BadScene{"unknown_handler", R"({"type": "TweenAnimation", "onComplete": {"target": "#c", "handler": "Nope"}})",
                 "TweenAnimation.onComplete: object \"C\" has no handler \"Nope\""},
        BadScene{"missing_target",
                 R"({"type": "TweenAnimation", "onComplete": {"target": "#gone", "handler": "Done"}})",
                 "no object with id \"gone\""},
        BadScene{"target_not_an_object", R"({"type": "TweenAnimation", "onComplete": "Done"})",
                 "expected {\"target\": object"},
        BadScene{"second_target_incomplete",
                 R"({"type": "TweenAnimation", "onComplete": [{"target": "#c", "handler": "Done"}, {"target": "#c"}]})",
                 "TweenAnimation.onComplete: [1]: expected {\"target\": object"},
        BadScene{"unknown_ease", R"({"type": "TweenAnimation", "ease": "Wobbly"})",
                 "TweenAnimation.ease: unknown value \"Wobbly\""},
        BadScene{"too_many_coordinates", R"({"type": "TweenAnimation", "to": [1, 2, 3, 4]})",
                 "expected a number, [x, y] or [x, y, z]"},
        BadScene{"unknown_kind", R"({"type": "TweenAnimation", "kind": "spin"})", "unknown value \"spin\""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TweenAnimationTest, AnAnimationThatCannotPlaySaysWhy) {
  auto* fade = icon->AddComponent<eng::TweenAnimation>();
  fade->id = "FadeOut";
  fade->kind = eng::TweenAnimationKind::Fade;
  // This target is accepted for the fade but refused once the kind is Move, because a move needs
  // at least two coordinates.
  fade->to = {{0, 0, 0}, 1};
  world.tweens().Restart(icon, "FadeOut");
  // The fade's error is looked for after frames have run, while the move's is expected straight
  // after Restart, with no frame in between.
  Frames(61);
  EXPECT_NE(LastError().find("fade of \"Icon\": the object has no sprite or graphic colour"), std::string::npos)
      << LastError();
  fade->kind = eng::TweenAnimationKind::Move;
  world.tweens().Restart(icon, "FadeOut");
  EXPECT_NE(LastError().find("Icon: animation \"FadeOut\": a move needs [x, y] or [x, y, z]"), std::string::npos)
      << LastError();
}

}  // namespace
