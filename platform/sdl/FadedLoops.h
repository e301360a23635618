#pragma once
#include <cstdint>

#include "platform/sdl/PixelLoops.h"

namespace plat {

// A fading picture is drawn at one of these alpha levels: its alpha scaled by
// level / kFadeLevels, rounded down, as if from a copy of it with that alpha.
constexpr int kFadeLevels = 64;

inline uint32_t FadedAlpha(uint32_t alpha, int level) { return alpha * uint32_t(level) / kFadeLevels; }
// A pixel with its alpha in the top byte, faded.
inline uint32_t FadedPixel(uint32_t p, int level) { return (p & 0xffffffu) | FadedAlpha(p >> 24, level) << 24; }

// dst = src with the alpha in `alphaMask` (at `alphaShift`) faded to `level`;
// `opaque`: src has no alpha channel there, so every pixel counts as opaque.
void CopyFadedPixels(const Pixels& src, const Pixels& dst, int level, uint32_t alphaMask, int alphaShift,
                     bool opaque = false);

// src over dst (the same size) with src's alpha faded to `level` (1 to
// kFadeLevels - 1) on the way: the pixels SDL gives blending the faded copy,
// without making the copy. `opaque`: src's top byte is no alpha (a tile
// without transparent pixels), every pixel counts as opaque.
void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque);

// The loops behind it, for comparing: four pixels at a time (eight where the
// processor has AVX2, WideLoops.h), and one.
#if defined(__SSE2__)
namespace sse2 {
void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque);
}  // namespace sse2
#endif
namespace portable {
void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque);
}  // namespace portable

}  // namespace plat
