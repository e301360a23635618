// The resampler that turned and mirrored draws are made from, per output pixel:
// a large soft glow (the winner's turning flare) and a small sparkle, drawn
// through a turned, shrunk and foreshortened matrix.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/sdl/Reshape.h"

namespace {

// A radial glow fading to transparent at its rim, in the tiles' format.
SDL_Surface* Glow(int side) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      double d = std::hypot(x - side / 2.0, y - side / 2.0) / (side / 2.0);
      uint32_t a = d >= 1 ? 0 : uint32_t(std::lround(242 * (1 - d)));
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch)[x] =
          a << 24 | 0xfff0a8u;
    }
  return s;
}

void BM_Reshape(benchmark::State& state) {
  const int side = int(state.range(0));
  SDL_Surface* raster = Glow(side);
  const plat::PremultipliedPart part = plat::PremultipliedPart::Of(raster, {0, 0, side, side});
  const float c = std::cos(0.03f), s = std::sin(0.03f);
  const eng::Affine m{0.78f * c, 0.8f * s, -0.78f * s, 0.8f * c, 0, 0};
  const SDL_Rect box{-20, -20, int(side * 0.8) + 40, int(side * 0.8) + 40};
  for (auto _ : state) {
    SDL_Surface* out = plat::Reshape(part, m, box, {255, 255, 255, 255});
    benchmark::DoNotOptimize(out);
    SDL_FreeSurface(out);
  }
  state.counters["ns_per_px"] = benchmark::Counter(double(state.iterations()) * box.w * box.h,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  SDL_FreeSurface(raster);
}
BENCHMARK(BM_Reshape)->Arg(1280)->Arg(46)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
