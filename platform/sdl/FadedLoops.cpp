/*
 * Scales the alpha of 32-bit pixels row by row, either into a copy or while blending them onto
 * what dst already holds. The copy is told where the alpha lies; the blends expect it in the top
 * byte. The unqualified BlendFadedPixels hands the work to a loop that suits the build and the
 * processor.
 */
#include "platform/sdl/FadedLoops.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/WideLoops.h"

namespace plat {

// The size comes from dst alone, so src must hold at least as many rows and columns.
void CopyFadedPixels(const Pixels& src, const Pixels& dst, int level, uint32_t alphaMask, int alphaShift,
                     bool opaque) {
  const uint32_t solid = opaque ? alphaMask : 0;
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    for (int x = 0; x < dst.w; ++x) {
      const uint32_t p = s[x] | solid;
      // An opaque pixel's 255 at level 32 becomes 255 * 32 / 64 = 127; the colour bits pass
      // unchanged.
      d[x] = (p & ~alphaMask) | FadedAlpha((p & alphaMask) >> alphaShift, level) << alphaShift;
    }
  }
}

namespace portable {

void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque) {
  const uint32_t solid = opaque ? 0xff000000u : 0;
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    for (int x = 0; x < dst.w; ++x) d[x] = pixel::BlendedPixel(FadedPixel(s[x] | solid, level), d[x]);
  }
}

}  // namespace portable

#if defined(__SSE2__)

namespace sse2 {

void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque) {
  static_assert(kFadeLevels == 64, "the alpha is scaled by a shift");
  // alpha * level stays within 16 bits; each pixel's upper half multiplies 0 by 0.
  const __m128i times = _mm_set1_epi32(level), colour = _mm_set1_epi32(0xffffff);
  const uint32_t solid = opaque ? 0xff000000u : 0;
  const __m128i solid4 = _mm_set1_epi32(int(solid));
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    int x = 0;
    for (; x + 4 <= dst.w; x += 4) {
      const __m128i p = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), solid4);
      // Shifting by 6 divides by 64 and rounds down as FadedAlpha does: 200 at level 16 gives
      // 3200, then 50.
      const __m128i alpha = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(p, 24), times), 6);
      pixel::Blend4(_mm_or_si128(_mm_and_si128(p, colour), _mm_slli_epi32(alpha, 24)), d + x);
    }
    // The last pixels of a row whose width is no multiple of four: of 10, two are left here.
    for (; x < dst.w; ++x) d[x] = pixel::BlendedPixel(FadedPixel(s[x] | solid, level), d[x]);
  }
}

}  // namespace sse2

void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque) {
#if defined(PIXEL_AVX2)
  if (pixel::HasAvx2()) return avx2::BlendFadedPixels(src, dst, level, opaque);
#endif
  sse2::BlendFadedPixels(src, dst, level, opaque);
}

#else

void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque) {
  portable::BlendFadedPixels(src, dst, level, opaque);
}

#endif

}  // namespace plat
