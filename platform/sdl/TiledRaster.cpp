#include "platform/sdl/TiledRaster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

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
  for (int y = 0; y < from->h; ++y) {
    const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
    Uint32* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + y * pitch);
    for (int x = 0; x < from->w; ++x) {
      Uint32 a = (src[x] & f->Amask) >> f->Ashift;
      dst[x] = (src[x] & ~f->Amask) | (((a * Uint32(level)) / TiledRaster::kFadeLevels) << f->Ashift);
    }
  }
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
  o.tiles.clear();
  o.fades_.clear();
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
}

TiledRaster TiledRaster::Build(SDL_Surface* raster, int side, const Upload& upload, bool fading) {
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
  if (fading && !r.KeepPixels(raster))
    for (RasterTile& t : r.tiles)
      if (t.pixels) SDL_FreeSurface(t.pixels), t.pixels = nullptr;
  return r;
}

size_t TiledRaster::bytes() const {
  size_t n = 0;
  for (const RasterTile& t : tiles) n += Bytes(t.rect) * (1 + fades_.size() + (t.pixels ? 1 : 0));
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
