// The simulated ad network: fill per unit, latency, reports from its own
// thread handled in the next frame, and ads that cover the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <thread>

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/drive/ScriptCommands.h"
#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/TestWorld.h"

namespace {

using plat::FillPlan;
using plat::SimulatedAdNetwork;

class SimulatedAdNetworkTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize({1080, 1920});
    Attach(FillPlan::Default(false), 7);
  }
  void Attach(FillPlan plan, uint64_t seed) {
    // Drops any earlier network first; the assignment below would otherwise build the new one
    // while the old one still lived.
    net.reset();
    // The plan is this method's own copy, so the caller's stays as it was. The star sets every
    // unit to fill after 0.5 s, which is five frames of 0.1 s.
    plan.Apply({"*", "fill", "0.5"}, error);
    // The lambda reads the flag each time it is called, so a test can go offline without building
    // a new network.
    net = std::make_unique<SimulatedAdNetwork>(std::move(plan), seed, [this] { return online; });
    net->Attach(world);
  }
  // One frame as the program runs it: the network first, then the world.
  void Frame(float dt = 0.1f) {
    net->Advance(dt);
    world.Step(dt);
  }
  // Each report, as it reaches the game: the thread it came from, handled through the queue.
  template <class... A>
  std::function<void(A...)> Note(const std::string& what) {
    // Works in two stages: the outer function runs on whatever thread raises the event, the posted
    // one when the world runs its queue. The text is copied into both, since each may run after
    // the caller's string is gone.
    return [this, what](A...) {
      threads.push_back(std::this_thread::get_id());
      world.mainThread().Post([this, what] { heard.push_back(what); });
    };
  }
  std::string error;
  bool online = true;
  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
  // Declared last, so it is destroyed before the lists and the flag that its callbacks use, and
  // before the base fixture.
  std::unique_ptr<SimulatedAdNetwork> net;
};

TEST_F(SimulatedAdNetworkTest, ARequestReportsAfterItsLatencyFromAnotherThreadHandledTheFrameAfter) {
  auto ad = net->CreateInterstitial("unit");
  ad->OnAdLoaded += Note("loaded");
  ad->LoadAd();
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(heard.empty()) << "0.4 s of a 0.5 s latency";
  EXPECT_FALSE(ad->IsLoaded());
  Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->IsLoaded());
  ASSERT_EQ(threads.size(), 1u);
  // The thread was noted inside the raw callback, before the queue, so this checks where the
  // report was raised and not where it was handled.
  EXPECT_NE(threads[0], std::this_thread::get_id());
}

// The table gives each outcome its own text: no fill reports code 3, an error its own code, here
// 7. In the last row the unit would fill, but being offline comes first and gives code 2.
TEST_F(SimulatedAdNetworkTest, FillKindsAndNetworkDecideTheReport) {
  struct Case {
    std::vector<std::string> fill;
    bool online;
    std::string heard;
  };
  const Case cases[] = {
      {{"u", "fill"}, true, "loaded"},
      {{"u", "no-fill"}, true, "failed 3"},
      {{"u", "error", "7"}, true, "failed 7"},
      {{"u", "fill"}, false, "failed 2"},
  };
  for (const Case& c : cases) {
    heard.clear();
    online = c.online;
    ASSERT_TRUE(net->SetFill(c.fill, error)) << error;
    auto view = net->CreateBanner("u", eng::kBannerSize, eng::AdPosition::Top);
    view->OnAdLoaded += Note("loaded");
    view->OnAdFailedToLoad += [this](eng::AdError e) {
      // The error is copied into the posted function, because the handler's argument is gone by
      // the time the queue runs.
      world.mainThread().Post([this, e] { heard.push_back("failed " + std::to_string(e.code)); });
    };
    view->LoadAd();
    // These rows name no latency, so the loop allows 1.2 s for the one report.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.fill[1];
  }
}

// Builds a fresh network per run and writes one digit per request, 1 for filled and 0 for not, so
// that 24 outcomes compare as one string.
TEST_F(SimulatedAdNetworkTest, ASharedRateFillsTheSameRequestsUnderTheSameSeed) {
  auto run = [this](uint64_t seed) {
    net.reset();
    FillPlan plan;
    std::string e;
    EXPECT_TRUE(FillPlan::Parse(R"({"default": {"fill": "fill", "rate": 0.5, "latency": 0.1}})", plan, e)) << e;
    net = std::make_unique<SimulatedAdNetwork>(plan, seed, [] { return true; });
    std::string filled;
    for (int i = 0; i < 24; ++i) {
      auto ad = net->CreateRewarded("r");
      ad->LoadAd();
      // 0.2 s passes the 0.1 s latency, so each request is settled before the next begins. The
      // world is not stepped: the loaded state does not wait for the main-thread queue.
      net->Advance(0.2f);
      filled += ad->IsLoaded() ? '1' : '0';
    }
    return filled;
  };
  std::string a = run(5), b = run(5), c = run(6);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Equal strings alone would also come from a rate that fills everything or nothing; a run must
  // hold both digits.
  EXPECT_NE(a.find('1'), std::string::npos);
  EXPECT_NE(a.find('0'), std::string::npos);
}

TEST_F(SimulatedAdNetworkTest, TwoFullScreenAdsNeverStackAndTheShownOneTakesThePointer) {
  int gameTaps = 0;
  eng::GameObject* under = world.CreateObject("GameButton");
  // A game button under the ad, on a canvas of its own.
  eng::GameObject* canvas = world.CreateObject("GameCanvas");
  canvas->AddComponent<eng::Canvas>();
  under->transform().SetParent(&canvas->transform(), false);
  auto* image = under->AddComponent<eng::UIImage>();
  // As large as the whole design area, so a press at its centre, 540 by 960, lands on the button
  // unless something covers it.
  image->size = {1080, 1920};
  under->AddComponent<eng::Button>()->AddListener(under, [&] { ++gameTaps; });

  auto first = net->CreateInterstitial("a");
  auto second = net->CreateRewarded("b");
  second->OnAdFailedToShow += Note<eng::AdError>("second refused");
  first->LoadAd();
  second->LoadAd();
  for (int i = 0; i < 6; ++i) Frame();
  ASSERT_TRUE(first->IsLoaded() && second->IsLoaded());
  first->Show();
  // The order matters: the first ad already holds the screen, so the second is the one refused.
  second->Show();
  Frame();
  Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"second refused"});
  EXPECT_TRUE(net->screen().fullScreenShown());

  world.pointer().Press({540, 960});
  // A frame between press and release lets the router see them as two separate events.
  Frame();
  world.pointer().Release({540, 960});
  Frame();
  EXPECT_EQ(gameTaps, 0) << "the ad swallows the tap";
  ASSERT_TRUE(net->CloseShownAd(error));
  EXPECT_FALSE(net->CloseShownAd(error)) << "nothing on show now";
  world.pointer().Press({540, 960});
  Frame();
  world.pointer().Release({540, 960});
  Frame();
  // The same tap now counts once, which shows that the earlier zero came from the ad and not from
  // a misplaced button.
  EXPECT_EQ(gameTaps, 1);
}

// Shows a rewarded ad twice: once past its countdown, once closed after about a second. The reward
// must precede the close in the first run and be absent in the second.
TEST_F(SimulatedAdNetworkTest, TheRewardComesWithTheEndOfTheCountdownAndNotBefore) {
  for (bool waits : {true, false}) {
    heard.clear();
    auto ad = net->CreateRewarded("r");
    ad->OnUserEarnedReward += Note("earned");
    ad->OnAdClosed += Note("closed");
    ad->LoadAd();
    for (int i = 0; i < 6; ++i) Frame();
    ad->Show();
    // The extra 0.2 s carries the sum of 0.1 s frames clearly past the end of the countdown.
    float seconds = waits ? plat::AdScreen::kRewardedSeconds + 0.2f : 1.0f;
    for (float t = 0; t < seconds; t += 0.1f) Frame();
    net->CloseShownAd(error);
    Frame();
    Frame();
    EXPECT_EQ(heard, waits ? (std::vector<std::string>{"earned", "closed"}) : std::vector<std::string>{"closed"});
  }
}

TEST_F(SimulatedAdNetworkTest, BannersShowOnlyWhenShownAndFilledAndGoWithTheirView) {
  auto view = net->CreateBanner("b", eng::kMediumRectangleSize, eng::AdPosition::Top);
  eng::GameObject* o = world.Find("AdNetwork/AdBanners/b");
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->activeSelf());
  view->LoadAd();
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(o->activeSelf()) << "a new view shows once filled";
  // The origin is the middle of a 1920 high screen, so the top edge is at 960. The banner is 250 *
  // 3 = 750 high and its centre sits half of that, 375, below the edge, at 585.
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 960 - 375) << "300 x 250 at 3 design pixels a point, at the top";
  view->Hide();
  EXPECT_FALSE(o->activeSelf());
  // The object goes with its view, so from here on it is looked up by path again and not through
  // the old pointer.
  view.reset();
  Frame();
  Frame();
  EXPECT_EQ(world.Find("AdNetwork/AdBanners/b"), nullptr);
}

TEST(FillPlan, ParsesAFileAndRejectsBadOnesLeavingThePlanAsItWas) {
  FillPlan plan = FillPlan::Default(true);
  std::string error;
  ASSERT_TRUE(FillPlan::Parse(R"({"default": {"fill": "fill", "latency": 2},
                                  "units": {"x": {"fill": "error", "code": 5}}})",
                              plan, error))
      << error;
  EXPECT_EQ(plan.For("other").kind, plat::UnitFill::Kind::Fill);
  EXPECT_EQ(plan.For("x").kind, plat::UnitFill::Kind::Error);
  EXPECT_EQ(plan.For("x").code, 5);
  EXPECT_FLOAT_EQ(plan.For("x").latency, 2) << "what a unit leaves out comes from the default";
  // Each text is paired with a piece of the message it must give, not the whole of it. The number
  // 1e400 is too large for a double and fails as JSON; -2147483649 is one below the smallest
  // 32-bit integer.
  const std::pair<const char*, const char*> bad[] = {
      {"[]", "not a JSON object"},
      {"{", "not a JSON object"},
      {R"({"default": {"fill": "maybe"}})", "default: fill"},
      {R"({"default": {"latency": -1}})", "default: latency"},
      {R"({"default": {"latency": 1e400}})", "not a JSON object"},
      {R"({"default": {"rate": 2}})", "default: rate"},
      {R"({"units": []})", "units: expected"},
      {R"({"units": {"y": {"code": 1.5}}})", "units: y: code"},
      {R"({"units": {"y": {"code": 99999999999}}})", "units: y: code: expected a whole number from"},
      {R"({"units": {"y": {"code": -2147483649}}})", "units: y: code"},
  };
  for (auto& [text, says] : bad) {
    FillPlan before = plan;
    EXPECT_FALSE(FillPlan::Parse(text, plan, error)) << text;
    EXPECT_NE(error.find(says), std::string::npos) << text << " -> " << error;
    // The same plan goes through every bad text, so the 5 from the good file shows that no failed
    // parse left a change behind.
    EXPECT_EQ(plan.For("x").code, 5) << text;
  }
}

// What is planted at the path is told apart by the shared data-file reader; here, what the game makes of it.
TEST(FillPlan, AFileIsReadOnlyWhenItIsOneAndAMissingOneMattersOnlyWhenNamed) {
  test::TempDir dir;
  FillPlan plan = FillPlan::Default(true);
  std::string error;
  EXPECT_TRUE(FillPlan::Load(dir / "none.json", false, plan, error)) << error;
  // A missing file that nobody named counts as success and leaves the plan filling nothing.
  EXPECT_EQ(plan.For("a").kind, plat::UnitFill::Kind::NoFill);
  EXPECT_FALSE(FillPlan::Load(dir / "none.json", true, plan, error));
  // Opening a pipe for reading can block until a writer comes, so it has to be refused by its
  // type, even when the file is optional.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0644), 0);
  EXPECT_FALSE(FillPlan::Load(dir / "fifo.json", false, plan, error));
  EXPECT_EQ(error, "not a regular file");
  std::ofstream(dir / "ads.json") << R"({"default": {"fill": "fill"}})";
  ASSERT_TRUE(FillPlan::Load(dir / "ads.json", true, plan, error)) << error;
  EXPECT_EQ(plan.For("a").kind, plat::UnitFill::Kind::Fill);
}

// Turns a parsed plan into command lines and applies them to a plan that starts by filling
// nothing, so any agreement must come from the commands. The unit with a space in its name checks
// that quoting survives the split into words.
TEST(FillPlan, ItsCommandsMakeTheSamePlanForARecordingsReplay) {
  FillPlan played;
  std::string error;
  ASSERT_TRUE(FillPlan::Parse(R"({"default": {"fill": "fill", "latency": 0.7, "rate": 0.9},
                                  "units": {"x": {"fill": "error", "code": 5}, "y": {"fill": "no-fill"},
                                            "two words": {"fill": "no-fill"}}})",
                              played, error));
  FillPlan replayed = FillPlan::Default(true);
  for (const std::string& line : played.Commands()) {
    eng::ScriptWords words;
    ASSERT_TRUE(eng::ScriptWordsOf(line, words, error)) << line << ": " << error;
    ASSERT_EQ(words[0], "ad-fill");
    // The first word names the command; the plan takes only the words after it.
    ASSERT_TRUE(replayed.Apply({words.begin() + 1, words.end()}, error)) << line << ": " << error;
  }
  // The last name has no entry of its own and so compares the defaults.
  for (const char* unit : {"x", "y", "two words", "other"}) {
    EXPECT_EQ(replayed.For(unit).kind, played.For(unit).kind) << unit;
    EXPECT_EQ(replayed.For(unit).code, played.For(unit).code) << unit;
    EXPECT_FLOAT_EQ(replayed.For(unit).latency, played.For(unit).latency) << unit;
    EXPECT_FLOAT_EQ(replayed.For(unit).rate, played.For(unit).rate) << unit;
  }
}

TEST(FillPlan, ScriptWordsSetOneUnitOrAll) {
  FillPlan plan = FillPlan::Default(true);
  std::string error;
  EXPECT_EQ(plan.For("a").kind, plat::UnitFill::Kind::NoFill) << "headless fills nothing";
  EXPECT_EQ(FillPlan::Default(false).For("a").kind, plat::UnitFill::Kind::Fill);
  ASSERT_TRUE(plan.Apply({"a", "fill", "0.25"}, error));
  EXPECT_FLOAT_EQ(plan.For("a").latency, 0.25f);
  // The star replaces the unit's own entry as well as the default; otherwise its earlier fill
  // would still win.
  ASSERT_TRUE(plan.Apply({"*", "error", "9"}, error));
  EXPECT_EQ(plan.For("a").code, 9) << "* resets every unit";
  // Among these are a missing code, a negative latency, a rate without a value or above 1, words
  // left over, and codes too large for 32 or even 64 bits.
  const std::vector<std::string> bad[] = {
      {"a"}, {"a", "lots"}, {"a", "error"}, {"a", "error", "x"}, {"a", "fill", "-1"}, {"a", "fill", "1", "2"},
      {"a", "fill", "1", "rate"}, {"a", "fill", "1", "rate", "1.5"}, {"a", "fill", "1", "rate", "0.5", "x"},
      {"a", "error", "99999999999"}, {"a", "error", "-99999999999999999999"}};
  for (auto& words : bad) EXPECT_FALSE(plan.Apply(words, error)) << words.size();
}

}  // namespace
