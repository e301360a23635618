#pragma once
// The inner run of a resampled copy's row: pixels wholly inside the part, in
// the tiles' usual form (alpha in the top byte, untinted), each the bilinear
// blend of its four taps turned back to straight alpha.
#include <cstdint>

#include "platform/sdl/PixelBlend.h"

namespace plat {

struct TapWalk {
  const uint32_t* pixels = nullptr;  // premultiplied, bordered
  int stride = 0, rows = 0;
  int64_t u = 0, v = 0, du = 0, dv = 0;  // the first pixel's point and each step, 16.16 in the buffer
  uint32_t alpha = 255;                  // each pixel's alpha times this / 255
};

// Writes `n` pixels from the walk's start.
void TapSpan(const TapWalk& walk, int n, uint32_t* out);

#if defined(PIXEL_AVX2)
namespace avx2 {
// The same pixels eight at a time; returns how many it wrote from the start
// (0 where the buffer's points need more than 32 bits), the rest left to TapSpan.
int TapSpan(const TapWalk& walk, int n, uint32_t* out);
}  // namespace avx2
#endif

}  // namespace plat
