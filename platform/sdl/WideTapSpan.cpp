#include "platform/sdl/TapSpan.h"

#if defined(PIXEL_AVX2)
#include <cstdlib>

namespace plat::avx2 {

namespace {

// Each pixel's weight in the four 16-bit lanes of its channels, as the bytes
// of two pixels' channels unpack: pixels 0, 1, 4, 5 (`high` false) or 2, 3, 6, 7.
__attribute__((target("avx2"))) inline __m256i Spread(__m256i w, bool high) {
  const __m256i both = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
  return high ? _mm256_unpackhi_epi32(both, both) : _mm256_unpacklo_epi32(both, both);
}

// One half's bilinear blend: across each row by tu, then down by tv (of 256), as the one-pixel loop sums.
__attribute__((target("avx2"))) inline __m256i Mix(__m256i tl, __m256i tr, __m256i bl, __m256i br, __m256i tu,
                                                   __m256i tv) {
  const __m256i whole = _mm256_set1_epi16(256);
  const __m256i su = _mm256_sub_epi16(whole, tu), sv = _mm256_sub_epi16(whole, tv);
  const __m256i top = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(tl, su), _mm256_mullo_epi16(tr, tu)), 8);
  const __m256i bottom =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(bl, su), _mm256_mullo_epi16(br, tu)), 8);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(top, sv), _mm256_mullo_epi16(bottom, tv)), 8);
}

// A premultiplied channel back to straight at alpha a (1..255): (v * 255 + a / 2) / a, at most 255.
// The quotient's fraction is at least 1/a away from the next whole number, far more than a float's error.
__attribute__((target("avx2"))) inline __m256i Unpremultiply(__m256i v, __m256i halfA, __m256 a) {
  const __m256i n = _mm256_add_epi32(_mm256_mullo_epi32(v, _mm256_set1_epi32(255)), halfA);
  const __m256i q = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n), a));
  return _mm256_min_epi32(q, _mm256_set1_epi32(255));
}

}  // namespace

__attribute__((target("avx2"))) int TapSpan(const TapWalk& walk, int n, uint32_t* out) {
  // Every tap lies in the buffer, so its points and indices fit 32 bits where its sides are below 32768.
  if (n < 8 || walk.stride >= 32767 || walk.rows >= 32767 || std::llabs(walk.du) >= (1 << 27) ||
      std::llabs(walk.dv) >= (1 << 27))
    return 0;
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i u = _mm256_add_epi32(_mm256_set1_epi32(int(walk.u)), _mm256_mullo_epi32(_mm256_set1_epi32(int(walk.du)), steps));
  __m256i v = _mm256_add_epi32(_mm256_set1_epi32(int(walk.v)), _mm256_mullo_epi32(_mm256_set1_epi32(int(walk.dv)), steps));
  const __m256i du8 = _mm256_set1_epi32(int(walk.du * 8)), dv8 = _mm256_set1_epi32(int(walk.dv * 8));
  const __m256i stride = _mm256_set1_epi32(walk.stride), one = _mm256_set1_epi32(1), below = _mm256_set1_epi32(walk.stride + 1);
  const __m256i byte = _mm256_set1_epi32(0xff), zero = _mm256_setzero_si256();
  const __m256i alphaTimes = _mm256_set1_epi32(int(walk.alpha));
  const int* pixels = reinterpret_cast<const int*>(walk.pixels);
  int i = 0;
  for (; i + 8 <= n; i += 8, u = _mm256_add_epi32(u, du8), v = _mm256_add_epi32(v, dv8)) {
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), stride), _mm256_srli_epi32(u, 16));
    const __m256i tl = _mm256_i32gather_epi32(pixels, at, 4), tr = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(at, one), 4);
    const __m256i bl = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(at, stride), 4);
    const __m256i br = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(at, below), 4);
    const __m256i tu = _mm256_and_si256(_mm256_srli_epi32(u, 8), byte), tv = _mm256_and_si256(_mm256_srli_epi32(v, 8), byte);
    const __m256i lo = Mix(_mm256_unpacklo_epi8(tl, zero), _mm256_unpacklo_epi8(tr, zero), _mm256_unpacklo_epi8(bl, zero),
                           _mm256_unpacklo_epi8(br, zero), Spread(tu, false), Spread(tv, false));
    const __m256i hi = Mix(_mm256_unpackhi_epi8(tl, zero), _mm256_unpackhi_epi8(tr, zero), _mm256_unpackhi_epi8(bl, zero),
                           _mm256_unpackhi_epi8(br, zero), Spread(tu, true), Spread(tv, true));
    const __m256i c = _mm256_packus_epi16(lo, hi);
    // Back to straight alpha; alpha 0 is a transparent pixel.
    const __m256i a = _mm256_srli_epi32(c, 24);
    const __m256 af = _mm256_cvtepi32_ps(a);
    const __m256i halfA = _mm256_srli_epi32(a, 1);
    const __m256i r = Unpremultiply(_mm256_and_si256(c, byte), halfA, af);
    const __m256i g = Unpremultiply(_mm256_and_si256(_mm256_srli_epi32(c, 8), byte), halfA, af);
    const __m256i b = Unpremultiply(_mm256_and_si256(_mm256_srli_epi32(c, 16), byte), halfA, af);
    // a * alpha / 255, rounded: ((a * alpha + 128) * 257) >> 16.
    const __m256i times = _mm256_srli_epi32(
        _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, alphaTimes), _mm256_set1_epi32(128)), _mm256_set1_epi32(257)), 16);
    __m256i straight = _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                                       _mm256_or_si256(_mm256_slli_epi32(b, 16), _mm256_slli_epi32(times, 24)));
    straight = _mm256_andnot_si256(_mm256_cmpeq_epi32(a, zero), straight);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), straight);
  }
  return i;
}

}  // namespace plat::avx2
#endif
