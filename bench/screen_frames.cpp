// A drawn frame of every shipped screen at the design size (1080 x 1920) in
// the off-screen software renderer, beside the floor any frame is held to: a
// copy of one frame's pixels between buffers that, all together, are larger
// than the last-level cache, so the copy runs at the speed of memory. Each
// screen's counter `copies` is its mean frame in such copies. Arg `changes`: 1
// draws only what changed since the last frame (as the game does), 0 every frame
// whole. Each screen is timed over whole cycles of what it repeats, after one
// cycle untimed so that what is made once (rasters) is made; `p95_ms` and
// `worst_ms` are its slowest steady frames beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/DramFrameCopy.h"
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/dressup/DressupManager.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr float kFrame = 1.f / 60;
using bench::DramFrameCopy;

struct Screen {
  const char* scene;
  // Brings the loaded scene to the moment measured; `again` keeps it moving between frames.
  std::function<void(eng::Runtime&, const std::function<void()>& step)> setUp;
  std::function<void(eng::Runtime&, long frame)> again;
  long cycle = 120;  // frames after which the screen repeats what it does
};

constexpr long kBurstCycle = 150;
constexpr long kTitleCycle = 348;  // the menu's title spins and pulses every 5.8 s

void ToWinner(eng::Runtime&, const std::function<void()>& step) {
  game::DressupManager& m = *game::DressupManager::instance;
  m.StepCategory_index = 4;
  m.Step_ForwardButtonClicked();
  for (int i = 0; i < 60; ++i) step();
  m.DoneButtonclciked();
  for (int i = 0; i < 60; ++i) step();
  m.MoveWinCharacter();
}

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"01_Splash", nullptr, nullptr},
      {"02_MainMenu", nullptr, nullptr, kTitleCycle},
      {"03_CountrySelection", nullptr, nullptr},
      {"04_CharacterSelection", nullptr, nullptr},
      {"05_Spa", nullptr, nullptr},
      {"06_Dressup", nullptr, nullptr},
      {"06_Dressup", ToWinner,
       [](eng::Runtime&, long frame) {
         if (frame % kBurstCycle == 0) game::DressupManager::instance->MoveWinCharacter();  // the burst again
       },
       kBurstCycle},
  };
  return screens;
}

void BM_ScreenFrame(benchmark::State& state) {
  const Screen& screen = Screens()[size_t(state.range(0))];
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().ResetAllStatics();
  const std::string content = std::string(MAKEOVER_SOURCE_DIR) + "/content";
  plat::SdlApp sdl(false);
  plat::SdlRendererOptions ro;
  ro.designSize = game::kDesignSize;
  ro.contentDir = content;
  ro.drawChangesOnly = state.range(1) != 0;
  auto renderer = plat::SdlRenderer::Create(ro);
  if (!sdl.ok() || !renderer) {
    state.SkipWithError("no headless renderer");
    return;
  }
  eng::Engine world(content, "", {.renderer = renderer.get()});
  world.rendering().SetDesignSize(game::kDesignSize);
  auto step = [&] {
    world.Step(kFrame);
    renderer->EndFrame();
  };
  if (!world.LoadSceneNow(screen.scene)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (int i = 0; i < 30; ++i) step();
  if (screen.setUp) screen.setUp(world, step);
  long frame = 0;
  auto next = [&] {
    if (screen.again) screen.again(world, ++frame);
  };
  for (long i = 0; i < screen.cycle; ++i) {  // one cycle untimed: what is made once is made
    step();
    next();
  }
  std::vector<double> frames;  // seconds of each timed frame
  double whole = 0, area = 0;  // frames drawn whole; the share of the screen drawn
  const double screenArea = double(game::kDesignSize.x) * game::kDesignSize.y;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    step();
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    state.SetIterationTime(frames.back());
    whole += renderer->drewWhole() ? 1 : 0;
    if (renderer->drewWhole()) area += 1;
    for (const SDL_Rect& r : renderer->drewWhole() ? std::vector<SDL_Rect>{} : renderer->damage())
      area += double(r.w) * r.h / screenArea;
    next();
  }
  state.SetLabel(screen.setUp ? "winner" : screen.scene);
  if (frames.empty()) return;
  const double n = double(frames.size());
  double drawn = 0;
  for (double f : frames) drawn += f;
  std::sort(frames.begin(), frames.end());
  state.counters["copies"] = drawn / n / DramFrameCopy();
  state.counters["p95_ms"] = frames[size_t(0.95 * (n - 1))] * 1000;
  state.counters["worst_ms"] = frames.back() * 1000;
  state.counters["whole"] = whole / n;
  state.counters["area"] = area / n;
}

// Each screen timed over two of its cycles, every frame measured by hand.
void RegisterScreenFrames() {
  for (size_t i = 0; i < Screens().size(); ++i)
    for (int changes : {0, 1})
      benchmark::RegisterBenchmark("BM_ScreenFrame", BM_ScreenFrame)
          ->Args({long(i), changes})
          ->ArgNames({"screen", "changes"})
          ->Iterations(2 * Screens()[i].cycle)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
}

// The floor itself, in milliseconds.
void BM_DramFrameCopy(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DramFrameCopy());
  state.counters["ms"] = DramFrameCopy() * 1000;
}
BENCHMARK(BM_DramFrameCopy)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterScreenFrames();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
