#pragma once
// The blend loops eight pixels at a time, for processors with AVX2 (the
// callers ask pixel::HasAvx2 first): the same pixels as the four-at-a-time loops.
#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/PixelLoops.h"

#if defined(PIXEL_AVX2)
namespace plat::avx2 {

void BlendPixels(const Pixels& src, const Pixels& dst);
void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque);

}  // namespace plat::avx2
#endif
