/*
 * Blends one pixel buffer over another row by row, eight pixels at a time with AVX2 and the rest
 * of each row one by one. The destination gives the size, so the source must cover at least as
 * many rows and columns.
 */
#include "platform/sdl/WideLoops.h"

#if defined(PIXEL_AVX2)
#include "platform/sdl/FadedLoops.h"

namespace plat::avx2 {

__attribute__((target("avx2"))) void BlendPixels(const Pixels& src, const Pixels& dst) {
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    int x = 0;
    for (; x + 8 <= dst.w; x += 8) pixel::Blend8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x)), d + x);
    // A row of 19 takes two steps of eight, then three single pixels.
    for (; x < dst.w; ++x) d[x] = pixel::BlendedPixel(s[x], d[x]);
  }
}

__attribute__((target("avx2"))) void BlendFadedPixels(const Pixels& src, const Pixels& dst, int level, bool opaque) {
  // alpha * level stays within 16 bits; each pixel's upper half multiplies 0 by 0.
  const __m256i times = _mm256_set1_epi32(level), colour = _mm256_set1_epi32(0xffffff);
  // For an opaque source the alpha byte is forced to 255 before scaling, whatever it holds.
  const uint32_t solid = opaque ? 0xff000000u : 0;
  const __m256i solid8 = _mm256_set1_epi32(int(solid));
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    int x = 0;
    for (; x + 8 <= dst.w; x += 8) {
      const __m256i p = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x)), solid8);
      // The shift by 6 divides by 64: alpha 200 at level 32 gives 6400, then 100.
      const __m256i alpha = _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(p, 24), times), 6);
      pixel::Blend8(_mm256_or_si256(_mm256_and_si256(p, colour), _mm256_slli_epi32(alpha, 24)), d + x);
    }
    for (; x < dst.w; ++x) d[x] = pixel::BlendedPixel(FadedPixel(s[x] | solid, level), d[x]);
  }
}

}  // namespace plat::avx2
#endif
