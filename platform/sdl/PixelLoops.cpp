#include "platform/sdl/PixelLoops.h"

#include <cstring>
#include <vector>

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/WideLoops.h"

namespace plat {

namespace {

using pixel::BlendedPixel;
using pixel::Channel;

// ---- SDL's linear filter: 7 bits of fraction, pixel centres at halves, the edges held ----

constexpr int kFracBits = 7, kOne = 1 << kFracBits;

struct Sample {
  int index = 0;  // the first of the two source pixels
  int frac = 0;   // the second one's weight, of kOne
  int next = 1;   // 0: both taken from `index` (rows past the edges)
};

// Where each of n output pixels samples a source of `from` pixels, in SDL's fixed point.
void Samples(int from, int n, bool heldEdges, std::vector<Sample>& out) {
  const int step = int((uint32_t(from) << 16) / uint32_t(n));
  const int start = int((int64_t(step) * 0x8000 + 0x8000) >> 16) - 0x8000;  // the first centre, in source pixels
  int before = 0, after = 0;  // output pixels before the first source centre and past the last but one
  int64_t fp = start;
  for (int i = 0; i < n; ++i, fp += step) {
    if (fp < 0)
      ++before;
    else if (int(uint32_t(fp) >> 16) > from - 2)
      ++after;
  }
  out.resize(size_t(n));
  fp = start;
  for (int i = 0; i < n; ++i, fp += step) {
    Sample& s = out[size_t(i)];
    if (i >= before && i < n - after) {
      s = {int(uint32_t(fp) >> 16), int(uint32_t(fp >> (16 - kFracBits)) & (kOne - 1)), 1};
    } else if (heldEdges) {  // rows: the edge row alone
      s = {i < before ? 0 : from - 1, 0, 0};
    } else {  // columns: the edge column by its weight
      s = i < before ? Sample{0, 0, 1} : Sample{from - 2, kOne, 1};
    }
  }
}
// Columns and rows are the same for every call of one size, and most draws repeat their size.
struct Plan {
  std::vector<Sample> columns, rows;
  int srcW = -1, srcH = -1, dstW = -1, dstH = -1;
  void For(int sw, int sh, int dw, int dh) {
    if (sw != srcW || dw != dstW) Samples(sw, dw, false, columns);
    if (sh != srcH || dh != dstH) Samples(sh, dh, true, rows);
    srcW = sw, srcH = sh, dstW = dw, dstH = dh;
  }
};

// One filtered pixel: the two rows first, kept whole, then across.
uint32_t StretchedPixel(const uint32_t* top, const uint32_t* bottom, const Sample& col, int below) {
  const int above = kOne - below, right = col.frac, left = kOne - right;
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    uint32_t l = Channel(top[col.index], k) * above + Channel(bottom[col.index], k) * below;
    uint32_t r = Channel(top[col.index + 1], k) * above + Channel(bottom[col.index + 1], k) * below;
    out |= ((l * left + r * right) >> (2 * kFracBits)) << (8 * k);
  }
  return out;
}

thread_local Plan tPlan;

#if defined(__SSE2__)
using pixel::Blend4;

// The two rows weighed into one, 16-bit channels a pixel, for the source
// pixels [from, to]; what is read never passes `to`.
PIXEL_INLINE void Down(const uint32_t* top, const uint32_t* bottom, int from, int to, int below, uint16_t* out) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i wb = _mm_set1_epi16(short(below)), wa = _mm_set1_epi16(short(kOne - below));
  int x = from;
  for (; x + 3 <= to; x += 4, out += 16) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), wa),
                                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(u, zero), wb)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), wa),
                                                                         _mm_mullo_epi16(_mm_unpackhi_epi8(u, zero), wb)));
  }
  for (; x <= to; ++x, out += 4)
    for (int k = 0; k < 4; ++k)
      out[k] = uint16_t(Channel(top[x], k) * uint32_t(kOne - below) + Channel(bottom[x], k) * uint32_t(below));
}

// One output pixel across the weighed row: its two samples side by side, summed in one multiply-add.
PIXEL_INLINE __m128i Across(const uint16_t* row, const Sample& col) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * col.index));
  const __m128i lr = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
  return _mm_srli_epi32(_mm_madd_epi16(lr, _mm_set1_epi32(col.frac << 16 | (kOne - col.frac))), 2 * kFracBits);
}

thread_local std::vector<uint16_t> tWeighed;
#endif

}  // namespace

namespace portable {

void BlendPixels(const Pixels& src, const Pixels& dst) {
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    for (int x = 0; x < dst.w; ++x) d[x] = BlendedPixel(s[x], d[x]);
  }
}

void StretchPixels(const Pixels& src, const Stretch& whole, const Pixels& dst, bool blend) {
  Plan& plan = tPlan;
  plan.For(src.w, src.h, whole.w, whole.h);
  for (int y = 0; y < dst.h; ++y) {
    const Sample& row = plan.rows[size_t(whole.y + y)];
    const uint32_t *top = src.Row(row.index), *bottom = src.Row(row.index + row.next);
    uint32_t* d = dst.Row(y);
    for (int x = 0; x < dst.w; ++x) {
      uint32_t p = StretchedPixel(top, bottom, plan.columns[size_t(whole.x + x)], row.frac);
      d[x] = blend ? BlendedPixel(p, d[x]) : p;
    }
  }
}

}  // namespace portable

void StretchPixels(const Pixels& src, const Pixels& dst, bool blend) {
  StretchPixels(src, Stretch{dst.w, dst.h, 0, 0}, dst, blend);
}

void CopyPixels(const Pixels& src, const Pixels& dst) {
  for (int y = 0; y < dst.h; ++y) std::memcpy(dst.Row(y), src.Row(y), size_t(dst.w) * 4);
}

#if defined(__SSE2__)

namespace sse2 {
void BlendPixels(const Pixels& src, const Pixels& dst) {
  for (int y = 0; y < dst.h; ++y) {
    const uint32_t* s = src.Row(y);
    uint32_t* d = dst.Row(y);
    int x = 0;
    for (; x + 4 <= dst.w; x += 4) Blend4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), d + x);
    for (; x < dst.w; ++x) d[x] = BlendedPixel(s[x], d[x]);
  }
}
}  // namespace sse2

void BlendPixels(const Pixels& src, const Pixels& dst) {
#if defined(PIXEL_AVX2)
  if (pixel::HasAvx2()) return avx2::BlendPixels(src, dst);
#endif
  sse2::BlendPixels(src, dst);
}

// Rows first, kept whole in 16 bits, then across: the same sums as StretchedPixel.
void StretchPixels(const Pixels& src, const Stretch& whole, const Pixels& dst, bool blend) {
  Plan& plan = tPlan;
  plan.For(src.w, src.h, whole.w, whole.h);
  const Sample* cols = plan.columns.data() + whole.x;
  const int from = cols[0].index, to = cols[dst.w - 1].index + 1;  // the source columns read
  std::vector<uint16_t>& weighed = tWeighed;
  weighed.resize(size_t(to + 1) * 4 + 4);  // + 4: the last sample's load reaches a pixel past it
  for (int y = 0; y < dst.h; ++y) {
    const Sample& row = plan.rows[size_t(whole.y + y)];
    Down(src.Row(row.index), src.Row(row.index + row.next), from, to, row.frac, weighed.data() + 4 * from);
    const uint16_t* w = weighed.data();
    uint32_t* d = dst.Row(y);
    int x = 0;
    for (; x + 4 <= dst.w; x += 4) {
      const __m128i s = _mm_packus_epi16(_mm_packs_epi32(Across(w, cols[x]), Across(w, cols[x + 1])),
                                         _mm_packs_epi32(Across(w, cols[x + 2]), Across(w, cols[x + 3])));
      if (blend)
        Blend4(s, d + x);
      else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), s);
    }
    for (; x < dst.w; ++x) {
      const __m128i p = Across(w, cols[x]);
      const uint32_t s = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(p, p), p)));
      d[x] = blend ? BlendedPixel(s, d[x]) : s;
    }
  }
}

#else

void BlendPixels(const Pixels& src, const Pixels& dst) { portable::BlendPixels(src, dst); }
void StretchPixels(const Pixels& src, const Stretch& whole, const Pixels& dst, bool blend) {
  portable::StretchPixels(src, whole, dst, blend);
}

#endif

}  // namespace plat
