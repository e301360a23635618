#pragma once
// SDL's straight-alpha blend of one pixel and of four, shared by the loops
// that blend: the same rounding everywhere, so their pixels match SDL's.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
// Small enough to inline in every loop; GCC keeps them calls otherwise.
#define PIXEL_INLINE inline __attribute__((always_inline))
#endif

namespace plat::pixel {

inline uint32_t Channel(uint32_t p, int k) { return (p >> (8 * k)) & 0xff; }

// SDL's per-pixel alpha blend: transparent leaves the pixel, opaque replaces
// it, else each channel rounds down twice (alpha's own channel weighed by 255).
inline uint32_t BlendedPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    uint32_t weight = k == 3 ? 255 : a;
    out |= (((Channel(s, k) * weight) >> 8) + ((Channel(d, k) * (255 - a)) >> 8)) << (8 * k);
  }
  return out;
}

#if defined(__SSE2__)
// Two pixels of 16-bit channels blended over two of dst's, as BlendedPixel does.
PIXEL_INLINE __m128i Blend2(__m128i s, __m128i d) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);  // each pixel's alpha in its four lanes
  const __m128i ofAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i srcWeight = _mm_or_si128(alpha, ofAlpha);
  const __m128i dstWeight = _mm_xor_si128(alpha, _mm_set1_epi16(255));
  __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, srcWeight), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(d, dstWeight), 8));
  const __m128i clear = _mm_cmpeq_epi16(alpha, _mm_setzero_si128());
  const __m128i solid = _mm_cmpeq_epi16(alpha, _mm_set1_epi16(255));
  mixed = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, mixed));
  return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
}

// Four pixels: the same transparent or the same opaque four need no arithmetic.
PIXEL_INLINE void Blend4(__m128i s, uint32_t* to) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_srli_epi32(s, 24);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) return;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), s);
    return;
  }
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  const __m128i lo = Blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i hi = Blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(lo, hi));
}
#endif

}  // namespace plat::pixel
