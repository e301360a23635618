#pragma once
#include "platform/sdl/StaticLayer.h"
#include "platform/sdl/StretchedCopies.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace plat {

// Draws a plain copy or blend of a texture straight into the software
// renderer's output with our own loops, which give SDL's pixels faster, within
// `cut` (null: all of it). A scaled draw cut there writes what it writes whole.
// A faded blend (`fade`) too, as SDL would draw it from the faded copy.
// False, having drawn nothing, for what is left to SDL: a tint or alpha, a
// turn or flip, a scaled draw cut by its own clip (SDL samples it elsewhere
// then) or faded, another render target, a texture that cannot be read.
// `copies`, where given, keeps scaled draws that come back.
bool DrawDirectly(SDL_Renderer* renderer, SDL_Surface* output, const DrawCommand& c, const SDL_Rect* cut = nullptr,
                  StretchedCopies* copies = nullptr);

// Whether DrawDirectly draws `c` when no other render target is set.
bool DrawsDirectly(SDL_Renderer* renderer, SDL_Surface* output, const DrawCommand& c);

}  // namespace plat
