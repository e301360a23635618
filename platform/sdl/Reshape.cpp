#include "platform/sdl/Reshape.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {

namespace {

// Both halves of two packed pixels at once: 256 - t of a and t of b, t in 0..255.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t t) {
  uint32_t s = 256 - t;
  uint32_t rb = (((a & 0xff00ff) * s + (b & 0xff00ff) * t) >> 8) & 0xff00ff;
  uint32_t ag = (((a >> 8) & 0xff00ff) * s + ((b >> 8) & 0xff00ff) * t) & 0xff00ff00;
  return rb | ag;
}

// 2^16 / a, for undoing the premultiplication.
const std::array<uint32_t, 256>& Reciprocals() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t a = 1; a < 256; ++a) t[a] = (65536 + a / 2) / a;
    return t;
  }();
  return table;
}

struct Channels {
  int r, g, b, a;  // shifts
};

// A premultiplied sample back to straight alpha, tinted.
inline uint32_t Straight(uint32_t p, const Channels& ch, const uint32_t tint[4], const std::array<uint32_t, 256>& inv) {
  uint32_t a = (p >> ch.a) & 0xff;
  if (a == 0) return 0;
  uint64_t k = inv[a];
  auto channel = [&](int shift, uint32_t t) {
    uint64_t v = ((uint64_t((p >> shift) & 0xff) * t * k) + (uint64_t(1) << 15)) >> 16;
    return uint32_t(v > 255 ? 255 : v) << shift;
  };
  uint32_t outA = (a * tint[3] + 127) / 255;
  return channel(ch.r, tint[0]) | channel(ch.g, tint[1]) | channel(ch.b, tint[2]) | outA << ch.a;
}

}  // namespace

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

SDL_Surface* Reshape(const PremultipliedPart& src, const eng::Affine& toCopy, SDL_Rect box, SDL_Color tint) {
  if (src.pixels.empty() || box.w <= 0 || box.h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, src.format);
  if (!out) return nullptr;
  const SDL_PixelFormat* f = out->format;
  const Channels ch{f->Rshift, f->Gshift, f->Bshift, f->Ashift};
  const uint32_t tints[4] = {tint.r, tint.g, tint.b, tint.a};
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const auto& inv = Reciprocals();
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
  for (int j = 0; j < box.h; ++j) {
    const float X = float(box.x) + 0.5f, Y = float(box.y + j) + 0.5f;
    const float ru = back.a * X + back.c * Y + back.tx, rv = back.b * X + back.d * Y + back.ty;
    int64_t u = fixed(ru + ox), v = fixed(rv + oy);
    // Distances inside the four edges at the row's first pixel, and their change per pixel.
    float left = (ru - u0) * gu + 0.5f, right = (u1 - ru) * gu + 0.5f, top = (rv - v0) * gv + 0.5f,
          bottom = (v1 - rv) * gv + 0.5f;
    const float dl = back.a * gu, dt = back.b * gv;
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(j) * out->pitch);
    for (int i = 0; i < box.w; ++i, u += du, v += dv, left += dl, right -= dl, top += dt, bottom -= dt) {
      float cover = std::min(std::min(left, right), std::min(top, bottom));
      if (cover <= 0) {
        row[i] = 0;
        continue;
      }
      int64_t iu = std::clamp<int64_t>(u >> 16, 0, maxU), iv = std::clamp<int64_t>(v >> 16, 0, maxV);
      const uint32_t* p = pixels + size_t(iv) * stride + size_t(iu);
      if ((p[0] | p[1] | p[stride] | p[stride + 1]) == 0) {
        row[i] = 0;
        continue;
      }
      uint32_t tu = uint32_t(u >> 8) & 0xff, tv = uint32_t(v >> 8) & 0xff;
      uint32_t c = Lerp(Lerp(p[0], p[1], tu), Lerp(p[stride], p[stride + 1], tu), tv);
      if (cover < 1) c = Lerp(0, c, uint32_t(cover * 256));
      row[i] = plain && ((c >> ch.a) & 0xff) == 255 ? c : Straight(c, ch, tints, inv);
    }
  }
  return out;
}

}  // namespace plat
