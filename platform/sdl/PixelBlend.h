#pragma once
// SDL's straight-alpha blend of one pixel and of four, shared by the loops
// that blend: the same rounding everywhere, so their pixels match SDL's.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
// Small enough to inline in every loop; GCC keeps them calls otherwise.
#define PIXEL_INLINE inline __attribute__((always_inline))
#endif

// Eight pixels at a time where the processor has AVX2, chosen as the game runs.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define PIXEL_AVX2 1
#include <immintrin.h>
#define PIXEL_INLINE_AVX2 inline __attribute__((always_inline, target("avx2")))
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

#if defined(PIXEL_AVX2)
// Blend2 on two pixels in each half.
PIXEL_INLINE_AVX2 __m256i Blend2x2(__m256i s, __m256i d) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
  const __m256i ofAlpha = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i srcWeight = _mm256_or_si256(alpha, ofAlpha);
  const __m256i dstWeight = _mm256_xor_si256(alpha, _mm256_set1_epi16(255));
  __m256i mixed = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, srcWeight), 8),
                                   _mm256_srli_epi16(_mm256_mullo_epi16(d, dstWeight), 8));
  const __m256i clear = _mm256_cmpeq_epi16(alpha, _mm256_setzero_si256());
  const __m256i solid = _mm256_cmpeq_epi16(alpha, _mm256_set1_epi16(255));
  mixed = _mm256_blendv_epi8(mixed, s, solid);
  return _mm256_blendv_epi8(mixed, d, clear);
}

// Blend4 on eight pixels (unpacking and packing within each half keeps their order).
PIXEL_INLINE_AVX2 void Blend8(__m256i s, uint32_t* to) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alpha = _mm256_srli_epi32(s, 24);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) return;
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))) == -1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), s);
    return;
  }
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
  const __m256i lo = Blend2x2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
  const __m256i hi = Blend2x2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_packus_epi16(lo, hi));
}

// Whether this processor runs the AVX2 loops.
inline bool HasAvx2() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return has;
}
#endif

}  // namespace plat::pixel
