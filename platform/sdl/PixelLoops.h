#pragma once
#include <cstdint>

namespace plat {

// A rectangle of 32-bit pixels in memory; `pitch` in bytes.
struct Pixels {
  uint32_t* at = nullptr;
  int pitch = 0, w = 0, h = 0;
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(at) + long(y) * pitch); }
};

// The software renderer's two hot loops, computed exactly as SDL's software
// blits round them, so a frame drawn either way has the same pixels. `src` has
// its alpha in the top byte and straight (not premultiplied) colour; `dst` has
// the same channel order, alpha or not. With SSE2 at hand four pixels go at a
// time (blends eight with AVX2); the portable loops are the same arithmetic a
// pixel at a time.

// dst = src; src is dst's size.
void CopyPixels(const Pixels& src, const Pixels& dst);
// src over dst (the same size), as SDL blends: each channel (s * a >> 8) + (d * (255 - a) >> 8).
void BlendPixels(const Pixels& src, const Pixels& dst);
// src stretched to dst's size by SDL's linear filter, then copied or blended.
// src at least 2 x 2 pixels (SDL's filter reads two of each).
void StretchPixels(const Pixels& src, const Pixels& dst, bool blend);

// A part of a stretched draw: src stretched to w x h, of which `dst` gets the
// pixels from (x, y) on, each sampled where the whole draw samples it, so a
// draw cut into parts writes what it writes whole.
struct Stretch {
  int w = 0, h = 0;  // the whole draw
  int x = 0, y = 0;  // where `dst` starts in it
};
void StretchPixels(const Pixels& src, const Stretch& whole, const Pixels& dst, bool blend);

// The loops behind them, for comparing: four pixels at a time (eight where
// the processor has AVX2, WideLoops.h), and one.
#if defined(__SSE2__)
namespace sse2 {
void BlendPixels(const Pixels& src, const Pixels& dst);
}  // namespace sse2
#endif
namespace portable {
void BlendPixels(const Pixels& src, const Pixels& dst);
void StretchPixels(const Pixels& src, const Stretch& whole, const Pixels& dst, bool blend);
}  // namespace portable

}  // namespace plat
