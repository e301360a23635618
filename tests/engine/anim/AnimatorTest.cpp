/*
 * Checks how an animator plays clips and how bad clips are reported. The first fixture loads one
 * object with a probe, a disabled animator and a child, and each test enables the animator, plays
 * a state, steps the world and compares the probe's calls with the clip's event times. Frames
 * advances 60 frames per simulated second, so frame counts convert directly to clip times. The
 * parameterized tests load broken clips instead and look for the expected text in the load error.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimProbe.h"

namespace {

using animtest::Probe;
using eng::Vec3;

class AnimatorTest : public animtest::AnimTest {
 protected:
  // The animator starts disabled so that nothing plays until a test enables it. Tip starts
  // inactive, so finding it active later shows that its key at 0 was applied.
  void SetUp() override {
    AnimTest::SetUp();
    // Events are listed out of order on purpose: the clip plays them by time.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Tool", "components": [
        {"type": "AnimProbe"},
        {"type": "Animator", "enabled": false, "states": {
          "Extract": {"length": 1.2, "tracks": [
              {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [1, 0.5, 0]]]},
              {"path": "Tip", "property": "active", "keys": [[0, true], [0.6, false]]}],
            "events": [[1.2, "End"], [0.5, "Spot"], [0, "Begin"]]},
          "Rub": {"length": 0.5, "loop": true, "events": [[0.25, "Count", 7]]}}}],
       "children": [{"name": "Tip", "active": false}]}
    ]})")) << LastError();
    tool = world.Find("Tool");
    animator = tool->GetComponent<eng::Animator>();
    probe = tool->GetComponent<Probe>();
  }
  eng::GameObject* tool = nullptr;
  eng::Animator* animator = nullptr;
  Probe* probe = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderAndTheClipStopsAtItsEnd) {
  animator->SetEnabled(true);
  animator->Play("Extract", -1, 0);
  Frames(1);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Begin"}) << "an event at 0 fires on the first step";
  EXPECT_TRUE(world.Find("Tool/Tip")->activeSelf());
  // Frame 15 is halfway between the position keys at 0 and 0.5 s, where x goes from 0 to 1, hence
  // 0.5.
  Frames(14);  // 0.25 s
  EXPECT_NEAR(tool->transform().localPosition.x, 0.5f, 1e-4f);
  Frames(15);  // 0.5 s
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Begin", "Spot"}));
  EXPECT_EQ(probe->frames.back(), 30);
  // Frame 37 is about 0.617 s, just past the key at 0.6 that turns Tip off.
  Frames(7);
  EXPECT_FALSE(world.Find("Tool/Tip")->activeSelf()) << "steps at its key";
  Frames(35);  // 1.2 s
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Begin", "Spot", "End"}));
  EXPECT_EQ(probe->frames.back(), 72);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->normalizedTime(), 1);
  Frames(60);
  EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(AnimatorTest, OneLongStepStillFiresTheSpotEventBeforeTheEndEvent) {
  animator->SetEnabled(true);
  animator->Play("Extract");
  // A single step of 2 s passes the whole 1.2 s clip, so all three events fall due at once and
  // must still come out by time. The position holds its last key.
  world.Step(2.f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Begin", "Spot", "End"}));
  EXPECT_EQ(tool->transform().localPosition, (Vec3{1, 0.5f, 0}));
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozenAndPlayWaitsForEnable) {
  animator->Play("Extract");
  Frames(40);
  EXPECT_TRUE(probe->calls.empty()) << "Play on a disabled animator only sets the state";
  EXPECT_EQ(animator->currentState(), "Extract");
  animator->SetEnabled(true);
  // Only these 15 frames count. Had the 40 disabled ones counted too, the clip would be at about
  // 0.92 s and Spot, at 0.5 s, would have fired.
  Frames(15);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Begin"});
  animator->SetEnabled(false);
  Vec3 frozen = tool->transform().localPosition;
  // These 120 frames are 2 s, longer than the clip, so any time leaking through would move the
  // tool or fire events.
  Frames(120);
  EXPECT_EQ(tool->transform().localPosition, frozen);
  EXPECT_EQ(probe->calls.size(), 1u);
  animator->SetEnabled(true);
  Frames(15);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Begin", "Spot"})) << "resumes where it froze";
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoopWithItsArgument) {
  animator->SetEnabled(true);
  animator->Play("Rub");
  // The event at 0.25 s falls due at 0.25, 0.75 and 1.25 s.
  Frames(90);  // three loops of 0.5 s
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count7", "Count7", "Count7"}));
  EXPECT_TRUE(animator->IsPlaying());
  // An unknown state is reported as an error and leaves the current one in place.
  animator->Play("NoSuchState");
  EXPECT_NE(LastError().find("Tool: the animator has no state \"NoSuchState\""), std::string::npos);
  EXPECT_EQ(animator->currentState(), "Rub");
}

TEST_F(AnimatorTest, DefaultStatePlaysWhenEnabled) {
  animator->defaultState = "Rub";
  animator->SetEnabled(true);
  Frames(15);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Count7"});
}

// One broken clip: `what` becomes the test's name suffix, so it must be unique and hold only
// letters, digits and underscores; `error` need only be part of the message.
struct BadClip {
  const char* what;
  const char* states;
  const char* error;
};

class AnimatorErrorTest : public animtest::AnimTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(AnimatorErrorTest, BadClipsAreReportedWithWhereAndWhat) {
  // The states text is spliced in as raw JSON, so a case can also supply a value that is not an
  // object.
  std::string scene = R"({"objects": [{"name": "O", "components": [{"type": "Animator", "states": )" +
                      std::string(GetParam().states) + "}]}]}";
  EXPECT_FALSE(Load(scene));
  EXPECT_NE(LastError().find(GetParam().error), std::string::npos) << LastError();
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AnimatorErrorTest,
    ::testing::Values(
        BadClip{"unknown_property", R"({"A": {"tracks": [{"property": "glow", "keys": [[0, 1]]}]}})",
                "Animator.states: state \"A\": tracks[0]: property: unknown value \"glow\""},
        BadClip{"key_not_a_vector", R"({"A": {"tracks": [{"property": "position", "keys": [[0, true]]}]}})",
                "state \"A\": tracks[0]: keys[0]: expected [x, y, z]"},
        BadClip{"no_keys", R"({"A": {"tracks": [{"property": "alpha", "keys": []}]}})",
                "tracks[0]: expected a list of keys"},
        BadClip{"event_without_handler", R"({"A": {"events": [[0.5]]}})", "events[0]: expected [time, \"Handler\"]"},
        BadClip{"unknown_clip_key", R"({"A": {"lenght": 1}})", "state \"A\": unknown key \"lenght\""},
        BadClip{"states_not_an_object", R"([1, 2])", "expected {\"state name\": clip, ...}"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
