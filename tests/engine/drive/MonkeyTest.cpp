/*
 * Checks the automatic player: which buttons count as pressable, how a run ends when nothing is
 * left to press, that a seed repeats a run, and that a hanging frame ends the process. Buttons
 * made by ButtonAt append their object's name to gCalls when clicked, and Play runs the monkey on
 * the fixture's world at 0.1 s a frame. The world and gCalls carry over from one Play to the next
 * within a test.
 */
#include "engine/drive/Monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/drive/LiveControls.h"
#include "engine/drive/PlayScript.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class StepHost : public eng::ScriptHost {
 public:
  explicit StepHost(eng::Runtime& w) : world(w) {}
  void StepFrame(const std::function<void()>&) override { world.Step(FrameSeconds()); }
  float FrameSeconds() const override { return 0.1f; }
  bool Screenshot(const std::string&, std::string&) override { return false; }
  eng::Runtime& world;
};

// Counts its clicks; optionally hides its own object on the first one (a screen with no way on).
class Clicked : public eng::Behaviour {
 public:
  bool hideOnClick = false;
  void Click() {
    gCalls.push_back(gameObject()->name);
    if (hideOnClick) gameObject()->SetActive(false);
  }
};

class MonkeyTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    canvas = MakeCanvas();
  }
  // The image gives the button its 200 by 120 area, and the listener is tied to the Clicked on the
  // same object. The object is returned so that a test can disable or hide it.
  eng::GameObject* ButtonAt(const std::string& name, eng::Vec2 at, bool hideOnClick = false) {
    auto* o = Child(canvas, name, at);
    Add<eng::UIImage>(o, {200, 120});
    auto* clicked = o->AddComponent<Clicked>();
    clicked->hideOnClick = hideOnClick;
    o->AddComponent<eng::Button>()->AddListener(clicked, [clicked] { clicked->Click(); });
    return o;
  }
  std::vector<std::string> LiveNames() {
    std::vector<std::string> names;
    for (const eng::LiveControl& c : eng::FindLiveControls(world)) names.push_back(c.object->name);
    std::sort(names.begin(), names.end());
    return names;
  }
  int Play(float seconds, uint64_t seed, float stuck = 30) {
    StepHost host(world);
    eng::MonkeyOptions o;
    o.seconds = seconds;
    o.seed = seed;
    o.stuckSeconds = stuck;
    return eng::Monkey(world, host, o).Run();
  }
  eng::GameObject* canvas = nullptr;
};

TEST_F(MonkeyTest, LiveControlsAreOnlyThoseAPressReaches) {
  ButtonAt("Open", {0, 600});
  ButtonAt("Covered", {0, 0});
  ButtonAt("Faded", {0, -300})->GetComponent<eng::Button>()->interactable = false;
  ButtonAt("Away", {900, 0});  // scrolled off the screen
  ButtonAt("Hidden", {0, -600})->SetActive(false);
  auto* overlay = Child(canvas, "Popup", {0, 0});
  // At 400 high the popup covers the centre button but does not reach Open at y 600. It takes the
  // press without having a button, so it is not listed itself.
  Add<eng::UIImage>(overlay, {1080, 400});
  EXPECT_EQ(LiveNames(), std::vector<std::string>({"Open"}));
  overlay->SetActive(false);
  EXPECT_EQ(LiveNames(), std::vector<std::string>({"Covered", "Open"}));
}

TEST_F(MonkeyTest, AScreenLeftWithNothingToPressIsReportedAsADeadEnd) {
  ButtonAt("Last", {0, 0}, /*hideOnClick=*/true);
  // Once the only button has hidden itself, the run gives up after 5 s without a way on instead of
  // playing out the 600, and returns 1.
  EXPECT_EQ(Play(600, 3, /*stuck=*/5), 1);
  EXPECT_EQ(gCalls, std::vector<std::string>({"Last"}));
  EXPECT_TRUE(eng::Log::Contains("monkey: no way forward: nothing to press in"));
  EXPECT_TRUE(eng::Log::Contains("seed 3"));
  EXPECT_TRUE(eng::Log::Contains(": tap Last at "));  // the actions that led there
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  ButtonAt("A", {-300, 0});
  ButtonAt("B", {300, 0});
  ButtonAt("C", {0, 500});
  EXPECT_EQ(Play(120, 7), 0);
  long played = 0;
  // sscanf leaves played untouched on a line that does not match, so it ends up with the seconds
  // from the done line.
  for (const std::string& line : eng::Log::Lines()) std::sscanf(line.c_str(), "monkey: done: %ld s", &played);
  EXPECT_GE(played, 120);  // the last action ends when it ends
  EXPECT_LT(played, 140);
  std::vector<std::string> first = gCalls;
  ASSERT_GT(first.size(), 10u);
  // Cleared so that the second run is compared by itself. These buttons stay as they are when
  // clicked, so both runs meet the same screen.
  gCalls.clear();
  EXPECT_EQ(Play(120, 7), 0);
  EXPECT_EQ(gCalls, first);
  gCalls.clear();
  EXPECT_EQ(Play(120, 8), 0);
  EXPECT_NE(gCalls, first);
}

// The fifth frame never ends, as a frame stuck in an endless loop would not.
class StuckHost : public StepHost {
 public:
  using StepHost::StepHost;
  void StepFrame(const std::function<void()>& f) override {
    if (++frames == 5) std::this_thread::sleep_for(std::chrono::seconds(60));
    StepHost::StepFrame(f);
  }
  int frames = 0;
};

using MonkeyDeathTest = MonkeyTest;

TEST_F(MonkeyDeathTest, AFrameThatDoesNotEndIsReportedAsAHang) {
  // The default death test style (fork, no re-run of the program): emulated cross builds cannot exec it.
  ButtonAt("A", {0, 0});
  // The block runs in a child process, which has to end with code 3 and this message on stderr.
  // The 60 s sleep is far beyond the 1 s limit and starts after four finished frames, so frame 5
  // is the one named.
  EXPECT_EXIT(
      {
        StuckHost host(world);
        eng::MonkeyOptions o;
        o.seed = 4;
        o.hangSeconds = 1;
        eng::Monkey(world, host, o).Run();
      },
      ::testing::ExitedWithCode(3), "monkey: hang: frame 5 has not ended after 1 s \\(seed 4\\)");
}

}  // namespace
}  // namespace uitest
