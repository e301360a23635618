// Frame cost of the spa scene during the foam rub, its busiest stretch: the
// soap images over the face fade every frame while the sponge is held on it.
// Measured headless without drawing (the engine and the behaviours) and with
// drawing into the off-screen software renderer the game uses headless; for
// comparison, a drawn frame of the treatment's first stage, before any foam,
// and the floor a frame is held to, a copy of one frame's pixels at the speed
// of memory (DramFrameCopy.h): the drawn foam frame's goal is within 3 times
// that copy, its counter `copies`. BM_FrameMemcpy copies one frame within the
// cache, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/DramFrameCopy.h"
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "engine/drive/PlayScript.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "game/spa/ASMR.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr float kFrame = 1.f / 60;

void SetSoapAlpha(game::ASMR& c, float a) {
  for (const eng::ObjectRef& o : c.SoapImages_Objs)
    if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->color = {1, 1, 1, a};
}

float SoapAlpha(game::ASMR& c) {
  auto* sr = c.SoapImages_Objs[0]->GetComponent<eng::SpriteRenderer>();
  return sr ? sr->color.a : 0.f;
}

void BM_SpaFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  const bool foam = state.range(1) != 0;
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().ResetAllStatics();
  const std::string content = std::string(MAKEOVER_SOURCE_DIR) + "/content";

  std::unique_ptr<plat::SdlApp> sdl;
  std::unique_ptr<plat::SdlRenderer> renderer;
  if (draw) {
    sdl = std::make_unique<plat::SdlApp>(false);
    plat::SdlRendererOptions ro;
    ro.designSize = game::kDesignSize;
    ro.headless = true;
    ro.contentDir = content;
    renderer = plat::SdlRenderer::Create(ro);
    if (!sdl->ok() || !renderer) {
      state.SkipWithError("no headless renderer");
      return;
    }
  }
  {
    eng::Engine world(content, "", {.renderer = renderer.get()});
    world.rendering().SetDesignSize(game::kDesignSize);
    auto step = [&] {
      world.Step(kFrame);
      if (renderer) renderer->EndFrame();
    };
    if (!world.LoadSceneNow("05_Spa")) {
      state.SkipWithError("05_Spa did not load");
      return;
    }
    for (int i = 0; i < 150; ++i) step();  // the step panel and its icons come in

    game::ASMR& c = *game::ASMR::instance;
    if (!foam) {
      for (auto _ : state) step();
      return;
    }
    // Straight to the foam: the soap task done, the foam at full strength.
    c.SetActive_Item4();
    c.SetActiveTrue_SoapImages();
    SetSoapAlpha(c, 0.95f);
    c.SoapAnimationsCompleted();
    step();
    eng::Vec2 sponge;
    eng::PlayScript::ScreenCenter(*c.DragItems[4], sponge);
    world.pointer().MoveTo(sponge);
    world.pointer().Press(sponge);
    step();

    int frame = 0;
    double drawn = 0;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      // Small circles over the cheeks and the nose, well inside the face zone.
      float a = static_cast<float>(frame++) * 0.12f;
      world.pointer().MoveTo({540 + 160 * std::cos(a), 700 + 140 * std::sin(a)});
      step();
      drawn += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (SoapAlpha(c) < 0.3f) {  // keep rubbing: the foam never runs out
        state.PauseTiming();
        SetSoapAlpha(c, 0.95f);
        state.ResumeTiming();
      }
    }
    state.counters["foam"] = SoapAlpha(c);
    if (renderer) state.counters["copies"] = drawn / double(state.iterations()) / bench::DramFrameCopy();
    if (renderer) state.counters["composed"] = double(renderer->composedDraws());
  }
}
BENCHMARK(BM_SpaFrame)
    ->ArgNames({"draw", "foam"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One 1080 x 1920 frame of 32-bit pixels copied: the floor any drawn frame is measured against.
void BM_FrameMemcpy(benchmark::State& state) {
  const size_t bytes = size_t(game::kDesignSize.x) * size_t(game::kDesignSize.y) * 4;
  std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor itself, in milliseconds.
void BM_DramFrameCopy(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::DramFrameCopy());
  state.counters["ms"] = bench::DramFrameCopy() * 1000;
}
BENCHMARK(BM_DramFrameCopy)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
