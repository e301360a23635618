#pragma once
#include "platform/sdl/StaticLayer.h"

struct SDL_Renderer;

namespace plat {

// A faded draw (`c.fade`) our own loops do not take (into another render
// target, or scaled): SDL draws it from a faded copy of only the part drawn,
// made for this draw, with the clip already set. Nothing is drawn when the
// texture cannot be read.
void DrawFadedPart(SDL_Renderer* renderer, const DrawCommand& c);

}  // namespace plat
