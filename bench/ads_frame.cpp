// The ad layer's cost per frame: the simulated network and the ad manager with
// small banner 1 on show, idle and with a report arriving every frame, against
// the same world without them; and the frames from a report's arrival to its
// handling.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "game/GameTypes.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeDevice.h"

namespace {

using M = game::AdmobAdsManager;
constexpr float kDt = 1.f / 60;

// An engine wired to fake services and a simulated network, brought to the point where small
// banner 1 has been asked for, so that a benchmark can start timing at once.
struct AdWorld {
  AdWorld() {
    eng::Log::SetEcho(false);
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    // Static fields such as isSmallBannerLoadedFirst outlive a world, and a benchmark builds a new
    // one each time its function runs.
    eng::TypeRegistry::Instance().ResetAllStatics();
    net->Attach(world);
    eng::GameObject* o = world.CreateDetached("AdmobAdsManager");
    manager = o->AddComponent<M>();
    // Both sets get the same IDs, so the outcome does not depend on which of them the manager
    // uses.
    for (game::ADMobID* id : {&manager->AndroidAdmob_ID, &manager->TestAdmob_ID}) {
      id->Intersitial = "i";
      id->SmallBanner_1_Medium_Ecpm = "b1";
      id->SmallBanner_2_Medium_Ecpm = "b2";
      id->MediumBanner_Medium_Ecpm = "mb";
      id->RewardedVideo = "rv";
      id->RewardedInt = "ri";
    }
    world.Begin({o});
    // One second of world time, 60 frames of 1/60 s, before the banner is asked for.
    for (int i = 0; i < 60; ++i) Frame();
    manager->Show_SmallBanner1();
    Frame();
  }
  // Both clocks move by the same step, the network's first.
  void Frame() {
    net->Advance(kDt);
    world.Step(kDt);
  }
  // A loaded report of small banner 1, fired from the network's thread.
  void Report() {
    auto view = manager->SmallBanner_L_Medium_Ecpm;
    // Cleared before the report is fired, so finding it true afterwards shows that a report was
    // handled since.
    M::isSmallBannerLoadedFirst = false;
    // The view is captured by value: the callback may run after this function has returned and its
    // local is gone.
    net->Fire([view] { view->OnAdLoaded.Fire(); });
  }
  static std::unique_ptr<plat::SimulatedAdNetwork> MakeNetwork() {
    plat::FillPlan plan = plat::FillPlan::Default(false);
    std::string error;
    plan.Apply({"*", "fill", "0.1"}, error);
    return std::make_unique<plat::SimulatedAdNetwork>(plan, 1, [] { return true; });
  }
  // Order matters from here on: the world takes pointers to the members above it, so they must be
  // built before it and destroyed after it.
  plat::FakeDevice device;
  plat::FakeAnalytics analytics;
  std::unique_ptr<plat::SimulatedAdNetwork> net = MakeNetwork();
  eng::Engine world{"", "", {.device = &device, .ads = net.get(), .analytics = &analytics}};
  M* manager = nullptr;
};

// The baseline: an engine with no services passed in. One step is run before the timing so that
// first-step work is not counted.
void BM_FrameWithoutAds(benchmark::State& state) {
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  eng::Engine world;
  world.Step(kDt);
  for (auto _ : state) world.Step(kDt);
}
BENCHMARK(BM_FrameWithoutAds)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameWithBannerShown(benchmark::State& state) {
  AdWorld w;
  // Without the banner the loop would time the wrong thing; after SkipWithError it runs no
  // iterations.
  if (!M::isSmallBannerLoadedFirst) state.SkipWithError("the banner did not load");
  for (auto _ : state) w.Frame();
}
BENCHMARK(BM_FrameWithBannerShown)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameWithBannerShownAndAReportEachFrame(benchmark::State& state) {
  AdWorld w;
  for (auto _ : state) {
    w.Report();
    w.Frame();
  }
  // Each report clears the flag again, so this check covers the last one only.
  if (!M::isSmallBannerLoadedFirst) state.SkipWithError("the report was not handled");
}
BENCHMARK(BM_FrameWithBannerShownAndAReportEachFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Frames from the report's arrival to its handling: one, by design.
void BM_ReportToHandling(benchmark::State& state) {
  AdWorld w;
  double frames = 0, reports = 0;
  for (auto _ : state) {
    w.Report();
    int n = 0;
    // The limit of 10 ends the wait when a report is not handled, and such a report then counts as
    // 10 frames in the average.
    while (!M::isSmallBannerLoadedFirst && n < 10) {
      w.Frame();
      ++n;
    }
    frames += n;
    ++reports;
  }
  // The mean over the iterations: 300 reports handled in one frame each give 1.
  state.counters["frames_per_report"] = frames / reports;
}
BENCHMARK(BM_ReportToHandling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
