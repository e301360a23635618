// A drawn frame of every shipped screen at the design size (1080 x 1920) in
// the off-screen software renderer, beside the floor any frame is held to: a
// copy of one frame's pixels between buffers that, all together, are larger
// than the last-level cache, so the copy runs at the speed of memory. Each
// screen's counter `copies` is its frame in such copies. Arg `changes`: 1 draws
// only what changed since the last frame (as the game does), 0 every frame whole.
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
};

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
      {"02_MainMenu", nullptr, nullptr},
      {"03_CountrySelection", nullptr, nullptr},
      {"04_CharacterSelection", nullptr, nullptr},
      {"05_Spa", nullptr, nullptr},
      {"06_Dressup", nullptr, nullptr},
      {"06_Dressup", ToWinner,
       [](eng::Runtime&, long frame) {
         if (frame % 150 == 0) game::DressupManager::instance->MoveWinCharacter();  // the burst again
       }},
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
  for (int i = 0; i < 30; ++i) step();  // past the first rasters
  long frame = 0;
  double drawn = 0;  // seconds in the frames themselves
  double whole = 0, area = 0;  // frames drawn whole; the share of the screen drawn
  const double screenArea = double(game::kDesignSize.x) * game::kDesignSize.y;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    step();
    drawn += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    whole += renderer->drewWhole() ? 1 : 0;
    if (renderer->drewWhole()) area += 1;
    for (const SDL_Rect& r : renderer->drewWhole() ? std::vector<SDL_Rect>{} : renderer->damage())
      area += double(r.w) * r.h / screenArea;
    if (screen.again) {
      state.PauseTiming();
      screen.again(world, ++frame);
      state.ResumeTiming();
    }
  }
  state.SetLabel(screen.setUp ? "winner" : screen.scene);
  if (state.iterations() == 0) return;
  const double n = double(state.iterations());
  state.counters["copies"] = drawn / n / DramFrameCopy();
  state.counters["whole"] = whole / n;
  state.counters["area"] = area / n;
}
BENCHMARK(BM_ScreenFrame)
    ->ArgNames({"screen", "changes"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The floor itself, in milliseconds.
void BM_DramFrameCopy(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DramFrameCopy());
  state.counters["ms"] = DramFrameCopy() * 1000;
}
BENCHMARK(BM_DramFrameCopy)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
