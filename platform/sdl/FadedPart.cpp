#include "platform/sdl/FadedPart.h"

#include <SDL2/SDL.h>

#include "platform/sdl/FadedLoops.h"

namespace plat {

namespace {

// The faded copy of `part` of the texture, in its format; null when it cannot be read.
SDL_Texture* FadedCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, int level) {
  Uint32 format = 0, r = 0, g = 0, b = 0, a = 0;
  int bpp = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
      !SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32)
    return nullptr;
  const bool opaque = a == 0;  // a tile without transparent pixels: its spare byte becomes the alpha
  if (opaque) a = ~(r | g | b);
  const Uint32 faded = opaque ? SDL_MasksToPixelFormatEnum(32, r, g, b, a) : format;
  SDL_Texture* copy = faded == SDL_PIXELFORMAT_UNKNOWN
                          ? nullptr
                          : SDL_CreateTexture(renderer, faded, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool written = false;
  if (copy && SDL_LockTexture(texture, &part, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(copy, nullptr, &to, &toPitch) == 0) {
      CopyFadedPixels({static_cast<uint32_t*>(from), fromPitch, part.w, part.h},
                      {static_cast<uint32_t*>(to), toPitch, part.w, part.h}, level, a, __builtin_ctz(a), opaque);
      SDL_UnlockTexture(copy);
      written = true;
    }
    SDL_UnlockTexture(texture);
  }
  if (!written && copy) SDL_DestroyTexture(copy), copy = nullptr;
  return copy;
}

}  // namespace

void DrawFadedPart(SDL_Renderer* renderer, const DrawCommand& c) {
  int w = 0, h = 0;
  SDL_Rect part{0, 0, 0, 0};
  if (SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return;
  const SDL_Rect whole{0, 0, w, h};
  if (!SDL_IntersectRect(&c.src, &whole, &part) || !SDL_RectEquals(&part, &c.src)) return;
  SDL_Texture* copy = FadedCopy(renderer, c.texture, part, c.fade);
  if (!copy) return;
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);  // as every tile is drawn
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
  SDL_RenderCopy(renderer, copy, nullptr, &c.dst);
  SDL_DestroyTexture(copy);  // SDL draws what it holds back with the copy first
}

}  // namespace plat
