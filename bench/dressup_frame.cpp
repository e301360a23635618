// The dress-up scene: the frame cost during the competition while the three
// scores count up (the counters are wound back whenever they stop, so every
// frame counts), measured without drawing and with drawing into the headless
// software renderer at the design size; and the time to open the scene, from
// the load to its first drawn frame, with the raster cache already warm.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/ScoreScript.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr float kFrame = 1.f / 60;
const char* kScene = "06_Dressup";

struct Headless {
  std::unique_ptr<plat::SdlApp> sdl;
  std::unique_ptr<plat::SdlRenderer> renderer;
  bool Open(const std::string& content) {
    sdl = std::make_unique<plat::SdlApp>(false);
    plat::SdlRendererOptions ro;
    ro.designSize = game::kDesignSize;
    ro.headless = true;
    ro.contentDir = content;
    renderer = plat::SdlRenderer::Create(ro);
    return sdl->ok() && renderer;
  }
};

std::string Content() {
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().ResetAllStatics();
  return std::string(MAKEOVER_SOURCE_DIR) + "/content";
}

void WindBack(eng::Runtime& world) {
  for (game::ScoreScript* s : world.FindObjectsOfType<game::ScoreScript>())
    if (!s->CheckScore) {
      s->i = 0;
      s->gameObject()->SetActive(false);
      s->gameObject()->SetActive(true);
    }
}

void BM_DressupCompetitionFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  const std::string content = Content();
  Headless h;
  if (draw && !h.Open(content)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  eng::Engine world(content, "", {.renderer = h.renderer.get()});
  world.rendering().SetDesignSize(game::kDesignSize);
  auto step = [&] {
    world.Step(kFrame);
    if (h.renderer) h.renderer->EndFrame();
  };
  if (!world.LoadSceneNow(kScene)) {
    state.SkipWithError("06_Dressup did not load");
    return;
  }
  for (int i = 0; i < 10; ++i) step();
  game::DressupManager& m = *game::DressupManager::instance;
  // Straight to the show: the last step done, then done pressed.
  m.StepCategory_index = 4;
  m.Step_ForwardButtonClicked();
  for (int i = 0; i < 60; ++i) step();
  m.DoneButtonclciked();
  for (int i = 0; i < 60; ++i) step();  // the line-up is in, the scores count
  for (auto _ : state) {
    step();
    state.PauseTiming();
    WindBack(world);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DressupCompetitionFrame)
    ->ArgNames({"draw"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Opening as the player meets it: from the spa nothing of the dress-up is in
// memory, while the disk cache holds its rasters from an earlier game. Each
// opening gets a fresh renderer over the disk cache the first one filled; arg
// memory:1 keeps one renderer, so its rasters are in memory (a reload).
void BM_DressupOpen(benchmark::State& state) {
  const bool inMemory = state.range(0) != 0;
  const std::string content = Content();
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("makeover_bench_rasters_" + std::to_string(getpid()));
  Headless h;
  std::unique_ptr<eng::Engine> world;  // one a renderer: the world is handed it once
  auto freshRenderer = [&] {
    world.reset();
    h.renderer.reset();  // finishes its disk writes
    plat::SdlRendererOptions ro;
    ro.designSize = game::kDesignSize;
    ro.headless = true;
    ro.contentDir = content;
    ro.cacheDir = cache.string();
    h.renderer = plat::SdlRenderer::Create(ro);
    return h.renderer != nullptr;
  };
  auto open = [&] {
    if (!world || world->renderer != h.renderer.get()) {
      world = std::make_unique<eng::Engine>(content, "", eng::Services{.renderer = h.renderer.get()});
      world->rendering().SetDesignSize(game::kDesignSize);
    }
    if (!world->LoadSceneNow(kScene)) return false;
    world->rendering().RequestFrame();
    world->Step(kFrame);
    h.renderer->EndFrame();
    return true;
  };
  h.sdl = std::make_unique<plat::SdlApp>(false);
  if (!h.sdl->ok() || !freshRenderer() || !open()) {  // the first opening fills the cache
    state.SkipWithError("06_Dressup did not open");
    return;
  }
  double rasterised = 0, read = 0;
  for (auto _ : state) {
    if (!inMemory) {
      state.PauseTiming();
      bool made = freshRenderer();
      state.ResumeTiming();
      if (!made) state.SkipWithError("no headless renderer");
    }
    if (!open()) state.SkipWithError("06_Dressup did not open");
    if (!inMemory) {
      rasterised += h.renderer->stats().rasterised;
      read += h.renderer->stats().diskHits;
    }
  }
  // Per opening: a warm cache rasterises nothing.
  state.counters["rasterised"] = benchmark::Counter(rasterised, benchmark::Counter::kAvgIterations);
  state.counters["fromDisk"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
  world.reset();
  h.renderer.reset();
  std::filesystem::remove_all(cache);
}
BENCHMARK(BM_DressupOpen)
    ->ArgNames({"memory"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
