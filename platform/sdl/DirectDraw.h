#pragma once
#include "platform/sdl/StaticLayer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace plat {

// Draws a plain copy or blend of a texture straight into the software
// renderer's output with our own loops, which give SDL's pixels faster; a
// faded blend (`fade`) too, as SDL would draw it from the faded copy.
// False, having drawn nothing, for what is left to SDL: a tint or alpha, a
// turn or flip, a scaled draw cut by its clip or faded, another render target, a
// texture that cannot be read.
bool DrawDirectly(SDL_Renderer* renderer, SDL_Surface* output, const DrawCommand& c);

}  // namespace plat
