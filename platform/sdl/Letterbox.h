#pragma once
#include <SDL2/SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/render/IRenderer.h"

namespace plat {

// Where the design frame (the game's screen in design pixels) sits in the
// output: scaled to fit, centred, with bars on the two longer sides.
struct Letterbox {
  eng::Vec2 design;                // the frame's size in design pixels
  float scale = 1;                 // output pixels per design pixel
  float offsetX = 0, offsetY = 0;  // output pixels
  float pixelsPerPoint = 1;        // window points -> output pixels (HiDPI)
  int windowW = 0, windowH = 0;    // points

  // The window is in points; points are square, so one ratio serves both axes.
  static Letterbox Fit(eng::Vec2 design, int outputW, int outputH, int windowW, int windowH);

  // Design pixels -> output pixels as an affine map.
  eng::Affine DesignToOutput() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
  SDL_Rect Viewport() const;
  // A window point in design pixels; false when it falls in a bar.
  bool WindowToDesign(eng::Vec2 windowPoint, eng::Vec2& at) const;
  // The same, pulled onto the edge of the frame when outside it (a drag that leaves the frame).
  eng::Vec2 WindowToDesignClamped(eng::Vec2 windowPoint) const;
};

}  // namespace plat
