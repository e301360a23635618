// Our copy, blend and stretch loops against SDL's software renderer doing the
// same draw: every pixel must come out the same, bit for bit.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "platform/sdl/FadedLoops.h"
#include "platform/sdl/PixelLoops.h"

namespace pixel_loops_test {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Make(int w, int h, uint32_t format) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface};
}

plat::Pixels View(SDL_Surface* s, SDL_Rect r) {
  auto* at = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + long(r.y) * s->pitch) + r.x;
  return {at, s->pitch, r.w, r.h};
}

// Random colours; alpha mostly 0 or 255 in runs (as in art), else anything.
Surface Noise(int w, int h, uint32_t format, unsigned seed) {
  Surface s = Make(w, h, format);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = View(s.get(), {0, y, w, 1}).at;
    for (int x = 0; x < w; ++x) {
      uint32_t c = rng() & 0xffffff, pick = rng() % 8;
      uint32_t a = pick < 3 ? 0 : pick < 6 ? 255 : rng() & 0xff;
      if (x % 17 < 8 && y % 7 < 3) a = (x / 17 + y) % 2 ? 0 : 255;  // runs of eight alike, clear or solid
      row[x] = a << 24 | c;
    }
  }
  return s;
}

// SDL's software renderer copying `part` of src to `to` on a copy of dst.
Surface SdlDraws(SDL_Surface* src, SDL_Rect part, SDL_Surface* dst, SDL_Rect to, bool blend) {
  Surface out = Make(dst->w, dst->h, dst->format->format);
  std::memcpy(out->pixels, dst->pixels, size_t(dst->h) * dst->pitch);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out.get());
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, t, &part, &to);
  SDL_RenderFlush(r);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  return out;
}

// The first pixel that differs, or -1.
long FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (View(a, {x, y, 1, 1}).at[0] != View(b, {x, y, 1, 1}).at[0]) return long(y) * a->w + x;
  return -1;
}

using Loop = void (*)(const plat::Pixels&, const plat::Pixels&, bool);
void Blend(const plat::Pixels& s, const plat::Pixels& d, bool) { plat::BlendPixels(s, d); }
void FourAtATimeBlend(const plat::Pixels& s, const plat::Pixels& d, bool) { plat::sse2::BlendPixels(s, d); }
void PortableBlend(const plat::Pixels& s, const plat::Pixels& d, bool) { plat::portable::BlendPixels(s, d); }
void Copy(const plat::Pixels& s, const plat::Pixels& d, bool) { plat::CopyPixels(s, d); }
void PortableStretch(const plat::Pixels& s, const plat::Pixels& d, bool blend) {
  plat::portable::StretchPixels(s, {d.w, d.h, 0, 0}, d, blend);
}

struct Case {
  const char* name;
  SDL_Rect part, to;
};

// Same size, shrunk, grown, one way only, odd widths, the smallest source.
const Case kCases[] = {
    {"same size", {3, 5, 61, 37}, {10, 20, 61, 37}},
    {"shrunk a little", {0, 0, 128, 128}, {17, 9, 97, 101}},
    {"halved", {8, 4, 100, 90}, {0, 0, 50, 45}},
    {"grown", {20, 30, 33, 21}, {5, 7, 151, 77}},
    {"wider only", {0, 0, 64, 64}, {40, 3, 93, 64}},
    {"taller, narrower", {1, 1, 126, 50}, {2, 2, 63, 139}},
    {"two by two", {40, 40, 2, 2}, {30, 30, 7, 5}},
    {"one row of a tile", {0, 77, 128, 3}, {100, 150, 91, 2}},
};

TEST(PixelLoopsTest, DrawsAsSdlsSoftwareRendererDoes) {
  Surface tile = Noise(128, 128, SDL_PIXELFORMAT_ARGB8888, 1);
  Surface opaqueTile = Make(128, 128, SDL_PIXELFORMAT_RGB888);
  SDL_SetSurfaceBlendMode(tile.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(tile.get(), nullptr, opaqueTile.get(), nullptr);
  Surface frame = Noise(260, 240, SDL_PIXELFORMAT_RGB888, 2);
  for (const Case& c : kCases)
    for (bool blend : {true, false}) {
      SDL_Surface* src = blend ? tile.get() : opaqueTile.get();
      Surface want = SdlDraws(src, c.part, frame.get(), c.to, blend);
      const bool scaled = c.part.w != c.to.w || c.part.h != c.to.h;
      const Loop loops[] = {scaled ? Loop(plat::StretchPixels) : blend ? Blend : Copy,
                            scaled ? Loop(plat::StretchPixels) : blend ? FourAtATimeBlend : Copy,
                            scaled ? Loop(PortableStretch) : blend ? PortableBlend : Copy};
      const char* const names[] = {"", ", four at a time", ", portable loop"};
      for (int k = 0; k < 3; ++k) {
        Surface got = Make(frame->w, frame->h, frame->format->format);
        std::memcpy(got->pixels, frame->pixels, size_t(frame->h) * frame->pitch);
        loops[k](View(src, c.part), View(got.get(), c.to), blend);
        EXPECT_EQ(FirstDifference(want.get(), got.get()), -1)
            << c.name << (blend ? ", blended" : ", copied") << names[k];
      }
    }
}

// Every alpha at every fade level over random colours and outputs, a tile with
// alpha and an opaque one (its spare byte junk): the faded blend gives what
// SDL gives blending the faded copy.
TEST(PixelLoopsTest, FadedBlendDrawsAsSdlDrawsTheFadedCopy) {
  constexpr int kW = 67, kH = 256;  // a row for each alpha; the odd width leaves pixels past the fours
  const SDL_Rect whole{0, 0, kW, kH};
  Surface tile = Noise(kW, kH, SDL_PIXELFORMAT_ARGB8888, 3), opaqueTile = Make(kW, kH, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < kH; ++y) {
    uint32_t *row = View(tile.get(), {0, y, kW, 1}).at, *opaqueRow = View(opaqueTile.get(), {0, y, kW, 1}).at;
    for (int x = 0; x < kW; ++x) opaqueRow[x] = row[x] = (row[x] & 0xffffff) | uint32_t(y) << 24;
  }
  Surface frame = Noise(kW, kH, SDL_PIXELFORMAT_RGB888, 4), copy = Make(kW, kH, SDL_PIXELFORMAT_ARGB8888);
  using FadedLoop = void (*)(const plat::Pixels&, const plat::Pixels&, int, bool);
  for (int level = 1; level < plat::kFadeLevels; ++level)
    for (bool opaque : {false, true}) {
      for (int y = 0; y < kH; ++y) {
        const uint32_t* from = View(tile.get(), {0, y, kW, 1}).at;
        uint32_t* to = View(copy.get(), {0, y, kW, 1}).at;
        const uint32_t alpha = (opaque ? 255 : uint32_t(y)) * uint32_t(level) / 64;
        for (int x = 0; x < kW; ++x) to[x] = (from[x] & 0xffffff) | alpha << 24;
      }
      Surface want = SdlDraws(copy.get(), whole, frame.get(), whole, true);
      for (FadedLoop loop : {FadedLoop(plat::BlendFadedPixels), FadedLoop(plat::sse2::BlendFadedPixels),
                             FadedLoop(plat::portable::BlendFadedPixels)}) {
        Surface got = Make(kW, kH, frame->format->format);
        std::memcpy(got->pixels, frame->pixels, size_t(kH) * frame->pitch);
        loop(View(opaque ? opaqueTile.get() : tile.get(), whole), View(got.get(), whole), level, opaque);
        EXPECT_EQ(FirstDifference(want.get(), got.get()), -1)
            << "level " << level << (opaque ? ", opaque tile" : "")
            << (loop == FadedLoop(plat::BlendFadedPixels)    ? ""
                : loop == FadedLoop(plat::sse2::BlendFadedPixels) ? ", four at a time"
                                                                  : ", portable loop");
      }
    }
}

// A stretched draw cut into parts (by a clip, by the rectangles a frame draws
// again) writes in each part what the whole draw writes there.
TEST(PixelLoopsTest, AStretchedDrawCutIntoPartsWritesWhatItWritesWhole) {
  Surface tile = Noise(128, 128, SDL_PIXELFORMAT_ARGB8888, 3);
  Surface frame = Noise(260, 240, SDL_PIXELFORMAT_RGB888, 4);
  using Part = void (*)(const plat::Pixels&, const plat::Stretch&, const plat::Pixels&, bool);
  for (const Case& c : kCases) {
    if (c.part.w == c.to.w && c.part.h == c.to.h) continue;
    for (Part stretch : {Part(plat::StretchPixels), Part(plat::portable::StretchPixels)}) {
      Surface want = Make(frame->w, frame->h, frame->format->format), got = Make(frame->w, frame->h, frame->format->format);
      std::memcpy(want->pixels, frame->pixels, size_t(frame->h) * frame->pitch);
      std::memcpy(got->pixels, frame->pixels, size_t(frame->h) * frame->pitch);
      plat::StretchPixels(View(tile.get(), c.part), View(want.get(), c.to), true);
      // Uneven cuts, so parts start at odd columns and rows and end mid-way through four pixels.
      const int xs[] = {0, std::min(c.to.w, 3), std::min(c.to.w, c.to.w / 2 + 1), c.to.w};
      const int ys[] = {0, std::min(c.to.h, 1), std::min(c.to.h, c.to.h / 3 + 2), c.to.h};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          SDL_Rect part{c.to.x + xs[i], c.to.y + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
          if (part.w > 0 && part.h > 0)
            stretch(View(tile.get(), c.part), {c.to.w, c.to.h, xs[i], ys[j]}, View(got.get(), part), true);
        }
      EXPECT_EQ(FirstDifference(want.get(), got.get()), -1)
          << c.name << (stretch == Part(plat::StretchPixels) ? "" : ", portable loop");
    }
  }
}

}  // namespace
}  // namespace pixel_loops_test
