// Photos: the capture frame's read-back on the main thread and the worker's PNG
// encode against libpng's defaults (the album's opening: album_open.cpp).
#include <benchmark/benchmark.h>


#include "engine/EngineTypes.h"
#include "engine/Engine.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "platform/sdl/SdlApp.h"
#include "engine/io/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace {


eng::Image Synthetic();

// A frame of the game: the dress-up scene drawn off screen, once.
const eng::Image& Frame() {
  static eng::Image frame = [] {
    eng::Log::SetEcho(false);
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    plat::SdlApp sdl(false);
    plat::SdlRendererOptions o;
    o.designSize = game::kDesignSize;
    o.contentDir = std::string(MAKEOVER_SOURCE_DIR) + "/content";
    auto r = plat::SdlRenderer::Create(o);
    eng::Engine world(o.contentDir, "", {.renderer = r.get()});
    world.rendering().SetDesignSize(game::kDesignSize);
    eng::Image im = Synthetic();
    if (r && world.LoadSceneNow("06_Dressup")) {
      for (int i = 0; i < 30; ++i) world.Step(1.f / 60);
      r->ReadScreen(im);
    }
    return im;
  }();
  return frame;
}

// Smooth gradients with flat shapes on top, when the game's frame cannot be drawn.
eng::Image Synthetic() {
  eng::Image im;
  im.width = 1080;
  im.height = 1920;
  im.pixels.resize(size_t(1080) * 1920 * 3);
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x) {
      unsigned char* p = &im.pixels[(size_t(y) * 1080 + x) * 3];
      bool shape = ((x / 120) + (y / 160)) % 5 == 0;
      p[0] = shape ? 250 : static_cast<unsigned char>(200 + y / 40);
      p[1] = shape ? 120 : static_cast<unsigned char>(150 + x / 20);
      p[2] = shape ? 160 : static_cast<unsigned char>(180 + (x + y) / 60);
    }
  return im;
}

void BM_CaptureReadBack(benchmark::State& state) {
  eng::Log::SetEcho(false);
  plat::SdlRendererOptions o;
  o.designSize = game::kDesignSize;
  auto r = plat::SdlRenderer::Create(o);
  eng::Image out;
  for (auto _ : state) {
    r->BeginFrame({0.9f, 0.6f, 0.7f, 1});
    r->ReadScreen(out);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(BM_CaptureReadBack)->Unit(benchmark::kMillisecond);

// The encode alone, in memory: the file's atomic write is the same for every setting.
void BM_Encode(benchmark::State& state, eng::PngOptions options) {
  const eng::Image& frame = Frame();
  std::string bytes, error;
  for (auto _ : state) {
    eng::EncodePng(frame, bytes, error, options);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK_CAPTURE(BM_Encode, libpng_default, eng::PngOptions{-1, false})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, level1_sub, eng::PngOptions{1, true})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, level1_sub_rle, eng::PngOptions{1, true, true})->Unit(benchmark::kMillisecond)->UseRealTime();
// The gallery's encoder: bands with the up filter, on one thread and on four.
BENCHMARK_CAPTURE(BM_Encode, strips1_up, eng::PngOptions{.strips = 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, strips4_up, eng::PngOptions{.strips = 4})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
