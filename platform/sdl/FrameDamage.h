#pragma once
#include <SDL2/SDL_rect.h>

#include <vector>

#include "platform/sdl/StaticLayer.h"

namespace plat {

// The output pixels a draw may write: its rectangle (or the box around its
// turned corners, a pixel wider for the filtering) inside its clip.
SDL_Rect DrawBounds(const DrawCommand& c);

// Whether a draw cut by a clip writes there exactly what it writes uncut.
// SDL's scaled copies do not: a clip moves where they sample, so such a draw
// is redrawn whole or not at all. Our own loops' scaled draws do.
bool ClipsExactly(const DrawCommand& c);

// The rectangles of the output where the frame drawn by `cur` differs from the
// one `prev` drew (same clear colour and frame): draws that appeared, left,
// changed or moved in the order, merged when they overlap or are many, grown
// to whole draws that do not clip exactly. Empty: the frames are alike.
std::vector<SDL_Rect> FrameDamage(const std::vector<DrawCommand>& prev, const std::vector<DrawCommand>& cur);

}  // namespace plat
