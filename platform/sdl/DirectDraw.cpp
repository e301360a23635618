#include "platform/sdl/DirectDraw.h"

#include <SDL2/SDL.h>

#include "platform/sdl/FadedLoops.h"
#include "platform/sdl/PixelLoops.h"

namespace plat {

namespace {

bool Plain(const DrawCommand& c) {
  return !c.turned && c.flip == 0 && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 &&
         (c.blend == SDL_BLENDMODE_NONE || c.blend == SDL_BLENDMODE_BLEND);
}

// The formats our loops read as SDL would: a copy between one format, a blend
// of alpha in the top byte over the same colour channels.
bool Readable(uint32_t texture, SDL_BlendMode blend, const SDL_PixelFormat& out) {
  if (out.BytesPerPixel != 4) return false;
  if (blend == SDL_BLENDMODE_NONE) return texture == out.format;
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  return SDL_PixelFormatEnumToMasks(texture, &bpp, &r, &g, &b, &a) && bpp == 32 && a == 0xff000000u &&
         r == out.Rmask && g == out.Gmask && b == out.Bmask;
}

Pixels At(void* pixels, int pitch, const SDL_Rect& r) {
  auto* row = static_cast<uint8_t*>(pixels) + long(r.y) * pitch;
  return {reinterpret_cast<uint32_t*>(row) + r.x, pitch, r.w, r.h};
}

// What our loops draw of `c`: its source part and where it lands, whole. False for a draw left to SDL.
bool Drawable(SDL_Surface* output, const DrawCommand& c, int tw, int th) {
  const SDL_Rect& src = c.src;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > tw || src.y + src.h > th) return false;
  const bool scaled = src.w != c.dst.w || src.h != c.dst.h;
  if (c.fade != 0 && (scaled || c.blend != SDL_BLENDMODE_BLEND)) return false;  // faded as it blends only
  if (!scaled) return true;
  // SDL resamples a scaled draw its own clip cuts from a rounded part of the source: left to it.
  const SDL_Rect whole{0, 0, output->w, output->h};
  SDL_Rect clip, shown;
  return src.w >= 2 && src.h >= 2 && SDL_IntersectRect(&c.clip, &whole, &clip) &&
         SDL_IntersectRect(&c.dst, &clip, &shown) && SDL_RectEquals(&shown, &c.dst);
}

// A plain draw of a texture our loops can read, into an output they can write;
// `opaqueFade`: an opaque tile faded, its spare byte counted as opaque alpha.
bool Ours(SDL_Surface* output, const DrawCommand& c, int* tw, int* th, bool* opaqueFade) {
  Uint32 format = 0;
  int access = 0;
  if (!output || !Plain(c) || SDL_QueryTexture(c.texture, &format, &access, tw, th) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  *opaqueFade = c.fade != 0 && format == output->format->format && !SDL_ISPIXELFORMAT_ALPHA(format);
  return *opaqueFade || Readable(format, c.blend, *output->format);
}

}  // namespace

bool DrawsDirectly(SDL_Renderer*, SDL_Surface* output, const DrawCommand& c) {
  int tw = 0, th = 0;
  bool opaqueFade = false;
  return Ours(output, c, &tw, &th, &opaqueFade) && Drawable(output, c, tw, th);
}

bool DrawDirectly(SDL_Renderer* renderer, SDL_Surface* output, const DrawCommand& c, const SDL_Rect* cut,
                  StretchedCopies* copies) {
  int tw = 0, th = 0;
  bool opaqueFade = false;
  if (!Ours(output, c, &tw, &th, &opaqueFade) || SDL_GetRenderTarget(renderer) != nullptr) return false;
  const SDL_Rect whole{0, 0, output->w, output->h};
  SDL_Rect clip, dst;
  if (!SDL_IntersectRect(&c.clip, &whole, &clip) || (cut && !SDL_IntersectRect(&clip, cut, &clip)))
    return true;  // nothing of it shows
  if (!SDL_IntersectRect(&c.dst, &clip, &dst)) return true;
  if (!Drawable(output, c, tw, th)) return false;
  const bool scaled = c.src.w != c.dst.w || c.src.h != c.dst.h;
  const SDL_Rect src = scaled ? c.src : SDL_Rect{c.src.x + dst.x - c.dst.x, c.src.y + dst.y - c.dst.y, dst.w, dst.h};
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(renderer);  // what SDL holds back lands first
  if (SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) != 0) return false;
  if (SDL_MUSTLOCK(output)) SDL_LockSurface(output);
  const Pixels to = At(output->pixels, output->pitch, dst);
  Pixels from = At(pixels, pitch, src);
  const Pixels* kept = scaled && copies ? copies->Find({c.texture, c.serial, c.src, c.dst.w, c.dst.h}, from) : nullptr;
  if (kept) from = At(kept->at, kept->pitch, {dst.x - c.dst.x, dst.y - c.dst.y, dst.w, dst.h});
  if (scaled && !kept)
    StretchPixels(from, Stretch{c.dst.w, c.dst.h, dst.x - c.dst.x, dst.y - c.dst.y}, to, c.blend == SDL_BLENDMODE_BLEND);
  else if (c.fade != 0)
    BlendFadedPixels(from, to, c.fade, opaqueFade);
  else if (c.blend == SDL_BLENDMODE_BLEND)
    BlendPixels(from, to);
  else
    CopyPixels(from, to);
  if (SDL_MUSTLOCK(output)) SDL_UnlockSurface(output);
  SDL_UnlockTexture(c.texture);
  return true;
}

}  // namespace plat
