#pragma once
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace plat {

// A part of a raster with its colour premultiplied by its alpha and a border of
// one transparent pixel, so bilinear taps need no bounds checks and colour does
// not bleed out of transparent pixels. Channels stay where the raster's format has them.
struct PremultipliedPart {
  static PremultipliedPart Of(SDL_Surface* raster, const SDL_Rect& part);
  // The pixels of `within` (inside this part), bordered the same way.
  PremultipliedPart Cut(const SDL_Rect& within) const;
  SDL_Rect part{0, 0, 0, 0};  // where it sits in the raster
  int stride = 0;             // part.w + 2
  std::vector<uint32_t> pixels;
  uint32_t format = 0;
};

// The part drawn through `toCopy` (raster pixels to the copy's pixels, whose
// translation places the part in `box`), sampled bilinearly and tinted by
// `tint`: the copy at output resolution that the software renderer then blends
// without scaling or turning. Straight alpha, in the part's format; nullptr
// when no surface can be made. `memory`, where given, holds the pixels (the
// surface only views them): copies made frame after frame reuse one buffer.
// `keep`, where given (inside `box`, in the same pixels), is the only part
// made: the copy is that part of the whole copy, pixel for pixel.
SDL_Surface* Reshape(const PremultipliedPart& src, const eng::Affine& toCopy, SDL_Rect box, SDL_Color tint,
                     std::vector<uint32_t>* memory = nullptr, const SDL_Rect* keep = nullptr);

}  // namespace plat
