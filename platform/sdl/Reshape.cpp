#include "platform/sdl/Reshape.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/TapSpan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

// Both halves of two packed pixels at once: 256 - t of a and t of b, t in 0..255.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t t) {
  uint32_t s = 256 - t;
  uint32_t rb = (((a & 0xff00ff) * s + (b & 0xff00ff) * t) >> 8) & 0xff00ff;
  uint32_t ag = (((a >> 8) & 0xff00ff) * s + ((b >> 8) & 0xff00ff) * t) & 0xff00ff00;
  return rb | ag;
}

// The four taps around a point, p[0] and p[1] over p[stride] and p[stride + 1],
// weighed across by tu and down by tv (of 256): Lerp across both rows, then
// down, the same sums channel by channel.
#if defined(__SSE2__)
inline uint32_t Bilinear(const uint32_t* p, int stride, uint32_t tu, uint32_t tv) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero);
  const __m128i across = _mm_set_epi16(short(tu), short(tu), short(tu), short(tu), short(256 - tu), short(256 - tu),
                                       short(256 - tu), short(256 - tu));
  const __m128i t = _mm_mullo_epi16(top, across), b = _mm_mullo_epi16(bottom, across);
  // Left halves beside right halves: each row's two taps summed in one add.
  const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(t, b), _mm_unpackhi_epi64(t, b)), 8);
  const __m128i down = _mm_set_epi16(short(tv), short(tv), short(tv), short(tv), short(256 - tv), short(256 - tv),
                                     short(256 - tv), short(256 - tv));
  const __m128i v = _mm_mullo_epi16(rows, down);
  const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#else
inline uint32_t Bilinear(const uint32_t* p, int stride, uint32_t tu, uint32_t tv) {
  return Lerp(Lerp(p[0], p[1], tu), Lerp(p[stride], p[stride + 1], tu), tv);
}
#endif

// Straight colour of a premultiplied channel v at alpha a, rounded.
const std::array<std::array<uint8_t, 256>, 256>& Unpremultiplied() {
  static const auto table = [] {
    std::array<std::array<uint8_t, 256>, 256> t{};
    for (int a = 1; a < 256; ++a)
      for (int v = 0; v < 256; ++v) t[a][v] = uint8_t(std::min(255, (v * 255 + a / 2) / a));
    return t;
  }();
  return table;
}

inline uint32_t Times(uint32_t v, uint32_t k) { return ((v * k + 128) * 257) >> 16; }  // v * k / 255, rounded

// A premultiplied sample in the tiles' usual form back to straight alpha, its alpha times `alpha` / 255.
inline uint32_t TopAlphaStraight(uint32_t c, uint32_t alpha, const std::array<std::array<uint8_t, 256>, 256>& table) {
  const uint32_t a = c >> 24;
  if (a == 255 && alpha == 255) return c;
  const std::array<uint8_t, 256>& u = table[a];
  return uint32_t(u[c & 0xff]) | uint32_t(u[(c >> 8) & 0xff]) << 8 | uint32_t(u[(c >> 16) & 0xff]) << 16 |
         Times(a, alpha) << 24;
}

struct Channels {
  int r, g, b, a;  // shifts
};

// A premultiplied sample back to straight alpha, tinted.
inline uint32_t Straight(uint32_t p, const Channels& ch, const uint32_t tint[4], bool tinted,
                         const std::array<std::array<uint8_t, 256>, 256>& unpremultiplied) {
  uint32_t a = (p >> ch.a) & 0xff;
  if (a == 0) return 0;
  const std::array<uint8_t, 256>& u = unpremultiplied[a];
  uint32_t r = u[(p >> ch.r) & 0xff], g = u[(p >> ch.g) & 0xff], b = u[(p >> ch.b) & 0xff];
  if (tinted) r = Times(r, tint[0]), g = Times(g, tint[1]), b = Times(b, tint[2]);
  return r << ch.r | g << ch.g | b << ch.b | Times(a, tint[3]) << ch.a;
}

// The pixels [first, last) of a row where e0 + de * i >= floor for every edge, widened (`wider`) or narrowed by one.
std::pair<int, int> Span(const float e0[4], const float de[4], float floor, int width, bool wider) {
  double lo = 0, hi = width;
  for (int k = 0; k < 4; ++k) {
    double x = (double(floor) - e0[k]) / de[k];  // where the edge crosses the floor
    if (de[k] > 0)
      lo = std::max(lo, x);
    else if (de[k] < 0)
      hi = std::min(hi, x);
    else if (e0[k] < floor)
      return {0, 0};
  }
  int first = int(std::floor(lo)) + (wider ? -1 : 1), last = int(std::ceil(hi)) + (wider ? 1 : -1);
  first = std::clamp(first, 0, width);
  return {first, std::clamp(last, first, width)};
}

}  // namespace

void TapSpan(const TapWalk& walk, int n, uint32_t* out) {
  const auto& unpremultiplied = Unpremultiplied();
  int64_t u = walk.u, v = walk.v;
  for (int i = 0; i < n; ++i, u += walk.du, v += walk.dv) {
    const uint32_t* p = walk.pixels + size_t(v >> 16) * walk.stride + size_t(u >> 16);
    uint32_t c = (p[0] | p[1] | p[walk.stride] | p[walk.stride + 1]) == 0
                     ? 0
                     : Bilinear(p, walk.stride, uint32_t(u >> 8) & 0xff, uint32_t(v >> 8) & 0xff);
    out[i] = c ? TopAlphaStraight(c, walk.alpha, unpremultiplied) : 0;
  }
}

PremultipliedPart PremultipliedPart::Of(SDL_Surface* raster, const SDL_Rect& part) {
  PremultipliedPart p;
  const SDL_PixelFormat* f = raster->format;
  if (f->BytesPerPixel != 4 || f->Amask == 0 || part.w <= 0 || part.h <= 0) return p;
  p.part = part;
  p.stride = part.w + 2;
  p.format = f->format;
  p.pixels.assign(size_t(p.stride) * size_t(part.h + 2), 0);
  const int shifts[3] = {f->Rshift, f->Gshift, f->Bshift};
  for (int y = 0; y < part.h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(raster->pixels) + size_t(part.y + y) * raster->pitch) +
        part.x;
    uint32_t* to = &p.pixels[size_t(y + 1) * p.stride + 1];
    for (int x = 0; x < part.w; ++x) {
      uint32_t s = row[x], a = (s & f->Amask) >> f->Ashift, v = a << f->Ashift;
      for (int shift : shifts) v |= ((((s >> shift) & 0xff) * a + 127) / 255) << shift;
      to[x] = v;
    }
    to[-1] = to[0];
    to[part.w] = to[part.w - 1];
  }
  // The edges repeat into the border: the part's own outline, not its border, decides its coverage.
  std::copy_n(&p.pixels[size_t(p.stride)], p.stride, p.pixels.begin());
  std::copy_n(&p.pixels[size_t(part.h) * p.stride], p.stride, &p.pixels[size_t(part.h + 1) * p.stride]);
  return p;
}

PremultipliedPart PremultipliedPart::Cut(const SDL_Rect& within) const {
  PremultipliedPart p;
  SDL_Rect r{0, 0, 0, 0};
  if (!SDL_IntersectRect(&part, &within, &r)) return p;
  p.part = r;
  p.stride = r.w + 2;
  p.format = format;
  p.pixels.resize(size_t(p.stride) * size_t(r.h + 2));
  for (int y = -1; y <= r.h; ++y) {
    int from = std::clamp(y, 0, r.h - 1) + r.y - part.y + 1;
    const uint32_t* row = &pixels[size_t(from) * stride + size_t(r.x - part.x + 1)];
    uint32_t* to = &p.pixels[size_t(y + 1) * p.stride];
    std::copy_n(row, r.w, to + 1);
    to[0] = row[0];
    to[r.w + 1] = row[r.w - 1];
  }
  return p;
}

SDL_Surface* Reshape(const PremultipliedPart& src, const eng::Affine& toCopy, SDL_Rect box, SDL_Color tint,
                     std::vector<uint32_t>* memory, const SDL_Rect* keep) {
  if (src.pixels.empty() || box.w <= 0 || box.h <= 0) return nullptr;
  // The kept columns and rows of the box: every sum below runs from the box's corner alike.
  SDL_Rect made = box;
  if (keep && !SDL_IntersectRect(&box, keep, &made)) return nullptr;
  const int cx = made.x - box.x, cy = made.y - box.y;
  if (memory) memory->resize(size_t(made.w) * size_t(made.h));  // every pixel is written below
  SDL_Surface* out = memory ? SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), made.w, made.h, 32, made.w * 4, src.format)
                            : SDL_CreateRGBSurfaceWithFormat(0, made.w, made.h, 32, src.format);
  if (!out) return nullptr;
  const SDL_PixelFormat* f = out->format;
  const Channels ch{f->Rshift, f->Gshift, f->Bshift, f->Ashift};
  const uint32_t tints[4] = {tint.r, tint.g, tint.b, tint.a};
  const bool tinted = !(tint.r == 255 && tint.g == 255 && tint.b == 255);
  const bool plain = !tinted && tint.a == 255;
  const auto& unpremultiplied = Unpremultiplied();
  const eng::Affine back = toCopy.Inverse();
  // Taps in the bordered buffer: a copy pixel's centre maps to a raster point,
  // whose four nearest pixel centres are blended.
  const double ox = 0.5 - src.part.x, oy = 0.5 - src.part.y;
  auto fixed = [](double v) { return int64_t(std::llround(v * 65536)); };
  const int64_t du = fixed(back.a), dv = fixed(back.b);
  const int64_t maxU = src.part.w, maxV = src.part.h;
  const uint32_t* pixels = src.pixels.data();
  const int stride = src.stride;
  // The part's outline covers a pixel by how far its centre lies inside each
  // edge, in output pixels: edges come out smooth, turned or not.
  const float gu = 1 / std::max(1e-6f, std::hypot(back.a, back.c)), gv = 1 / std::max(1e-6f, std::hypot(back.b, back.d));
  const float u0 = float(src.part.x), u1 = float(src.part.x + src.part.w);
  const float v0 = float(src.part.y), v1 = float(src.part.y + src.part.h);
  const float de[4] = {back.a * gu, -back.a * gu, back.b * gv, -back.b * gv};  // left, right, top, bottom
  // Inside the outline every tap lies in the bordered buffer; near it, taps are held to it.
  auto tap = [&](int64_t u, int64_t v) -> uint32_t {
    const uint32_t* p = pixels + size_t(v >> 16) * stride + size_t(u >> 16);
    if ((p[0] | p[1] | p[stride] | p[stride + 1]) == 0) return 0;
    return Bilinear(p, stride, uint32_t(u >> 8) & 0xff, uint32_t(v >> 8) & 0xff);
  };
  auto sample = [&](int64_t u, int64_t v) -> uint32_t {
    int64_t iu = std::clamp<int64_t>(u >> 16, 0, maxU), iv = std::clamp<int64_t>(v >> 16, 0, maxV);
    const uint32_t* p = pixels + size_t(iv) * stride + size_t(iu);
    if ((p[0] | p[1] | p[stride] | p[stride + 1]) == 0) return 0;
    return Bilinear(p, stride, uint32_t(u >> 8) & 0xff, uint32_t(v >> 8) & 0xff);
  };
  // Alpha in the top byte and no tint (the tiles' usual form): the colour
  // channels are the three low bytes in any order, taken alike.
  const bool topAlpha = ch.a == 24 && !tinted;
  auto finish = [&](uint32_t c) {
    if (topAlpha) return TopAlphaStraight(c, tints[3], unpremultiplied);
    return plain && ((c >> ch.a) & 0xff) == 255 ? c : Straight(c, ch, tints, tinted, unpremultiplied);
  };
  for (int j = cy; j < cy + made.h; ++j) {
    const float X = float(box.x) + 0.5f, Y = float(box.y + j) + 0.5f;
    const float ru = back.a * X + back.c * Y + back.tx, rv = back.b * X + back.d * Y + back.ty;
    const int64_t u = fixed(ru + ox), v = fixed(rv + oy);
    // Distances inside the four edges at the row's first pixel.
    const float e0[4] = {(ru - u0) * gu + 0.5f, (u1 - ru) * gu + 0.5f, (rv - v0) * gv + 0.5f, (v1 - rv) * gv + 0.5f};
    // Indexed by the box's column: the kept columns start at cx.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(j - cy) * out->pitch);
    auto at = [&](int i) -> uint32_t& { return row[i - cx]; };
    auto kept = [&](std::pair<int, int> s) {
      return std::pair<int, int>{std::clamp(s.first, cx, cx + made.w), std::clamp(s.second, cx, cx + made.w)};
    };
    auto [first, last] = kept(Span(e0, de, 0, box.w, true));       // the outline reaches these
    auto [inFirst, inLast] = kept(Span(e0, de, 1, box.w, false));  // wholly inside
    if (inFirst >= inLast) inFirst = inLast = last;
    std::fill(row, row + (first - cx), 0u);
    std::fill(row + (last - cx), row + made.w, 0u);
    auto edge = [&](int from, int to) {
      for (int i = from; i < to; ++i) {
        float cover = std::min(std::min(e0[0] + de[0] * i, e0[1] + de[1] * i), std::min(e0[2] + de[2] * i, e0[3] + de[3] * i));
        uint32_t c = cover <= 0 ? 0 : sample(u + du * i, v + dv * i);
        if (c && cover < 1) c = Lerp(0, c, uint32_t(cover * 256));
        at(i) = c ? finish(c) : 0;
      }
    };
    edge(first, std::max(first, inFirst));
    int64_t iu = u + du * inFirst, iv = v + dv * inFirst;
    if (topAlpha && inFirst < inLast) {
      TapWalk walk{pixels, stride, src.part.h + 2, iu, iv, du, dv, tints[3]};
      int done = 0;
#if defined(PIXEL_AVX2)
      if (pixel::HasAvx2()) done = avx2::TapSpan(walk, inLast - inFirst, &at(inFirst));
#endif
      walk.u += du * done, walk.v += dv * done;
      TapSpan(walk, inLast - inFirst - done, &at(inFirst) + done);
    } else {
      for (int i = inFirst; i < inLast; ++i, iu += du, iv += dv) {
        uint32_t c = tap(iu, iv);
        at(i) = c ? finish(c) : 0;
      }
    }
    edge(std::max(first, inLast), last);
  }
  return out;
}

}  // namespace plat
