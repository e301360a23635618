// The dress-up scene: the frame cost during the competition while the three
// scores count up (the counters are wound back whenever they stop, so every
// frame counts), measured without drawing and with drawing into the headless
// software renderer at the design size; and the time to open the scene, from
// the load to its first drawn frame, with the raster cache already warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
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

void WindBack(eng::World& world) {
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
  eng::World world(content);
  world.rendering().SetDesignSize(game::kDesignSize);
  world.renderer = h.renderer.get();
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

void BM_DressupOpen(benchmark::State& state) {
  const std::string content = Content();
  Headless h;
  if (!h.Open(content)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  eng::World world(content);
  world.rendering().SetDesignSize(game::kDesignSize);
  world.renderer = h.renderer.get();
  auto open = [&] {
    if (!world.LoadSceneNow(kScene)) return false;
    world.Step(kFrame);
    h.renderer->EndFrame();
    return true;
  };
  if (!open()) {  // warms the raster cache
    state.SkipWithError("06_Dressup did not load");
    return;
  }
  for (auto _ : state)
    if (!open()) state.SkipWithError("06_Dressup did not load");
}
BENCHMARK(BM_DressupOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
