#include "platform/sdl/TiledRaster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/FadedLoops.h"
#include "platform/sdl/Reshape.h"
#include "platform/sdl/StaticLayer.h"

namespace plat {

namespace {

bool HasAlpha(SDL_Surface* s) { return s->format->BytesPerPixel == 4 && s->format->Amask != 0; }

const Uint32* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
}

// 0: every pixel transparent, 2: every pixel opaque, 1: a mix (or a format without alpha).
int Coverage(SDL_Surface* s, const SDL_Rect& r) {
  if (!HasAlpha(s)) return 2;
  const Uint32 amask = s->format->Amask;
  Uint32 some = 0, every = amask;  // alpha bits set in some pixel, in every pixel
  for (int y = r.y; y < r.y + r.h && (some == 0 || every == amask); ++y) {  // a mix is known at once
    const Uint32* row = Row(s, y);
    for (int x = r.x; x < r.x + r.w; ++x) {  // branch-free, so it vectorises
      some |= row[x];
      every &= row[x];
    }
    some &= amask;
    every &= amask;
  }
  return some == 0 ? 0 : every == amask ? 2 : 1;
}

// The box around every pixel that is not fully transparent (the whole surface without alpha).
// Each row is searched from both ends only as far as its first visible pixel.
SDL_Rect VisibleBox(SDL_Surface* s) {
  if (!HasAlpha(s)) return {0, 0, s->w, s->h};
  const Uint32 amask = s->format->Amask;
  int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = Row(s, y);
    int left = 0;
    while (left < s->w && !(row[left] & amask)) ++left;
    if (left == s->w) continue;
    int right = s->w - 1;
    while (!(row[right] & amask)) --right;
    minX = std::min(minX, left);
    maxX = std::max(maxX, right);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

SDL_Surface* CopyPart(SDL_Surface* s, const SDL_Rect& r) {
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, s->format->format);
  if (!part) return nullptr;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_Rect from = r;
  SDL_BlitSurface(s, &from, part, nullptr);
  return part;
}

// The part's pixels in place, without a copy: for uploading, which copies them anyway.
SDL_Surface* ViewPart(SDL_Surface* s, const SDL_Rect& r) {
  void* at = static_cast<Uint8*>(s->pixels) + size_t(r.y) * s->pitch + size_t(r.x) * 4;
  return SDL_CreateRGBSurfaceWithFormatFrom(at, r.w, r.h, 32, s->pitch, s->format->format);
}

// Writes `from` with its alpha scaled into the locked pixels of a texture of the same format.
void WriteFaded(SDL_Surface* from, void* to, int pitch, int level) {
  const SDL_PixelFormat* f = from->format;
  CopyFadedPixels({static_cast<uint32_t*>(from->pixels), from->pitch, from->w, from->h},
                  {static_cast<uint32_t*>(to), pitch, from->w, from->h}, level, f->Amask, f->Ashift);
}

size_t Bytes(const SDL_Rect& r) { return size_t(r.w) * size_t(r.h) * 4; }

}  // namespace

TiledRaster::~TiledRaster() { Release(); }

TiledRaster::TiledRaster(TiledRaster&& o) noexcept { *this = std::move(o); }

TiledRaster& TiledRaster::operator=(TiledRaster&& o) noexcept {
  if (this == &o) return *this;
  Release();
  fullW = o.fullW;
  fullH = o.fullH;
  tiles = std::move(o.tiles);
  fades_ = std::move(o.fades_);
  source_ = std::move(o.source_);
  shapes_ = std::move(o.shapes_);
  o.tiles.clear();
  o.fades_.clear();
  o.shapes_.clear();
  return *this;
}

void TiledRaster::Release() {
  for (RasterTile& t : tiles) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
  }
  for (FadedCopy& f : fades_)
    for (SDL_Texture* t : f.tiles)
      if (t) SDL_DestroyTexture(t);
  tiles.clear();
  fades_.clear();
  shapes_.clear();
  source_.reset();
}

TiledRaster TiledRaster::Build(SDL_Surface* raster, int side, const Upload& upload, bool fading, bool shaped) {
  TiledRaster r;
  r.fullW = raster->w;
  r.fullH = raster->h;
  SDL_Rect box = VisibleBox(raster);
  for (int y = box.y; y < box.y + box.h; y += side)
    for (int x = box.x; x < box.x + box.w; x += side) {
      SDL_Rect cell{x, y, std::min(side, box.x + box.w - x), std::min(side, box.y + box.h - y)};
      int coverage = Coverage(raster, cell);
      if (coverage == 0) continue;
      SDL_Surface* part = raster->format->BytesPerPixel == 4 ? ViewPart(raster, cell) : CopyPart(raster, cell);
      SDL_Texture* t = part ? upload(part, coverage == 2, false) : nullptr;
      if (part) SDL_FreeSurface(part);
      if (t) r.tiles.push_back({t, cell, coverage == 2});
    }
  if (shaped) r.KeepSource(raster);
  if (fading && !r.KeepPixels(raster))
    for (RasterTile& t : r.tiles)
      if (t.pixels) SDL_FreeSurface(t.pixels), t.pixels = nullptr;
  return r;
}

size_t TiledRaster::bytes() const {
  size_t n = 0;
  for (const RasterTile& t : tiles) n += Bytes(t.rect) * (1 + fades_.size() + (t.pixels ? 1 : 0));
  for (const ShapedCopy& s : shapes_) n += s.copy.bytes();
  if (source_) n += source_->pixels.size() * 4;
  return n;
}

bool TiledRaster::KeepPixels(SDL_Surface* raster) {
  if (!HasAlpha(raster) || raster->w != fullW || raster->h != fullH) return false;
  for (RasterTile& t : tiles)
    if (!(t.pixels = CopyPart(raster, t.rect))) return false;
  return true;
}

const FadedCopy* TiledRaster::Fade(int level, long frame, const std::function<SDL_Surface*()>& reload,
                                   const Upload& upload, const std::function<void()>& rewriting) {
  if (tiles.empty()) return nullptr;
  for (FadedCopy& f : fades_)
    if (f.level == level) {
      f.frame = frame;
      return &f;
    }
  if (!tiles.front().pixels) {
    SDL_Surface* raster = reload();
    bool kept = raster && KeepPixels(raster);
    if (raster) SDL_FreeSurface(raster);
    if (!kept) return nullptr;
  }
  size_t one = 0;
  for (const RasterTile& t : tiles) one += Bytes(t.rect);
  size_t most = std::clamp<size_t>(kFadeBytes / std::max<size_t>(one, 1), 1, kFadeLevels);
  FadedCopy* copy = nullptr;
  if (fades_.size() < most) {
    copy = &fades_.emplace_back();
  } else {
    copy = &*std::min_element(fades_.begin(), fades_.end(),
                              [](const FadedCopy& a, const FadedCopy& b) { return a.frame < b.frame; });
    if (copy->frame == frame) rewriting();
  }
  if (!Rewrite(*copy, level, upload)) return nullptr;
  copy->frame = frame;
  return copy;
}

// Writes the tiles at `level` into the copy's textures, made the first time.
bool TiledRaster::Rewrite(FadedCopy& copy, int level, const Upload& upload) {
  copy.level = -1;
  copy.tiles.resize(tiles.size(), nullptr);
  for (size_t i = 0; i < tiles.size(); ++i) {
    SDL_Texture*& t = copy.tiles[i];
    if (!t && !(t = upload(tiles[i].pixels, false, true))) return false;
    void* to = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &to, &pitch) != 0) return false;
    WriteFaded(tiles[i].pixels, to, pitch, level);
    SDL_UnlockTexture(t);
    MarkTextureChanged(t);
  }
  copy.level = level;
  return true;
}

}  // namespace plat

namespace plat {

bool ShapeKey::operator==(const ShapeKey& o) const {
  return part.x == o.part.x && part.y == o.part.y && part.w == o.part.w && part.h == o.part.h && a == o.a &&
         b == o.b && c == o.c && d == o.d && r == o.r && g == o.g && bl == o.bl && alpha == o.alpha;
}

eng::Affine ShapeKey::Matrix() const {
  constexpr float k = 1.f / kShapeSteps;
  return {a * k, b * k, c * k, d * k, 0, 0};
}

namespace {
// Where the matrix puts `p`: whole output pixels around its corners.
SDL_Rect ShapeBox(const ShapeKey& key, const SDL_Rect& p) {
  eng::Affine m = key.Matrix();
  eng::Vec2 c[4] = {m.Apply({float(p.x), float(p.y)}), m.Apply({float(p.x + p.w), float(p.y)}),
                    m.Apply({float(p.x), float(p.y + p.h)}), m.Apply({float(p.x + p.w), float(p.y + p.h)})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const eng::Vec2& q : c) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  int ix = int(std::floor(x0)), iy = int(std::floor(y0));
  return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}
}  // namespace

const ShapedCopy* TiledRaster::Shape(const ShapeKey& key, const SDL_Rect& seen, long frame,
                                     const std::function<SDL_Surface*()>& reload, const Upload& upload) {
  for (ShapedCopy& s : shapes_) {
    SDL_Rect made{0, 0, 0, 0};
    if (s.key == key && SDL_IntersectRect(&s.whole, &seen, &made) && SDL_RectEquals(&made, &s.box)) {
      s.frame = frame;
      return &s;
    }
  }
  if (!source_) {
    SDL_Surface* raster = reload();
    if (raster) KeepSource(raster), SDL_FreeSurface(raster);
    if (!source_) return nullptr;
  }
  // Only around what the tiles hold: large layers are mostly transparent.
  SDL_Rect drawn{0, 0, 0, 0};
  if (!SDL_IntersectRect(&source_->part, &key.part, &drawn)) return nullptr;
  SDL_Rect box = ShapeBox(key, drawn), made{0, 0, 0, 0};
  // Turned art larger than the screen (a flare through it) is made only where it shows.
  if (!SDL_IntersectRect(&box, &seen, &made)) return nullptr;
  const bool whole = SDL_RectEquals(&key.part, &source_->part) ||
                     (key.part.x == 0 && key.part.y == 0 && key.part.w == fullW && key.part.h == fullH);
  // A part (a fill): its own bordered copy, so nothing beyond its edge bleeds in.
  PremultipliedPart cut = whole ? PremultipliedPart{} : source_->Cut(key.part);
  if (!whole && cut.pixels.empty()) return nullptr;
  // The copy's tiles take its pixels: one buffer serves every copy made (a flare turning every frame).
  thread_local std::vector<uint32_t> memory;
  SDL_Surface* pixels =
      Reshape(whole ? *source_ : cut, key.Matrix(), box, {key.r, key.g, key.bl, key.alpha}, &memory, &made);
  if (!pixels) return nullptr;
  DropShapes(frame);
  ShapedCopy& s = shapes_.emplace_back();
  s.key = key;
  s.frame = frame;
  s.whole = box;
  s.box = made;
  s.copy = Build(pixels, kTile, upload);
  SDL_FreeSurface(pixels);
  return &s;
}

// Only around what the tiles hold, with a ring of transparent pixels where the raster has them.
void TiledRaster::KeepSource(SDL_Surface* raster) {
  SDL_Rect content{0, 0, 0, 0}, kept{0, 0, 0, 0}, all{0, 0, fullW, fullH};
  for (const RasterTile& t : tiles) SDL_UnionRect(&content, &t.rect, &content);
  content = {content.x - 1, content.y - 1, content.w + 2, content.h + 2};
  if (raster->w == fullW && raster->h == fullH && !tiles.empty() && SDL_IntersectRect(&content, &all, &kept))
    source_ = std::make_unique<PremultipliedPart>(PremultipliedPart::Of(raster, kept));
  if (source_ && source_->pixels.empty()) source_.reset();
}

// Copies this frame has not drawn, the least lately drawn first, while the
// kept ones are over their bytes.
void TiledRaster::DropShapes(long frame) {
  size_t kept = 0;
  for (const ShapedCopy& s : shapes_)
    if (s.frame != frame) kept += s.copy.bytes();
  while (kept > kShapeBytes) {
    auto oldest = shapes_.end();
    for (auto it = shapes_.begin(); it != shapes_.end(); ++it)
      if (it->frame != frame && (oldest == shapes_.end() || it->frame < oldest->frame)) oldest = it;
    kept -= oldest->copy.bytes();
    shapes_.erase(oldest);
  }
}

}  // namespace plat
