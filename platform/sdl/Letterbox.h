#pragma once
#include <SDL2/SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/render/IRenderer.h"

namespace plat {

// Where the 1080 x 1920 design frame sits in the output: scaled to fit,
// centred, with bars on the two longer sides.
struct Letterbox {
  float scale = 1;                 // output pixels per design pixel
  float offsetX = 0, offsetY = 0;  // output pixels
  float pixelsPerPoint = 1;        // window points -> output pixels (HiDPI)
  int windowW = int(eng::kDesignWidth), windowH = int(eng::kDesignHeight);  // points

  // The window is in points; points are square, so one ratio serves both axes.
  static Letterbox Fit(int outputW, int outputH, int windowW, int windowH);

  // Design pixels -> output pixels as an affine map.
  eng::Affine DesignToOutput() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
  SDL_Rect Viewport() const;
  // A window point in design pixels; false when it falls in a bar.
  bool WindowToDesign(eng::Vec2 windowPoint, eng::Vec2& design) const;
  // The same, pulled onto the edge of the frame when outside it (a drag that leaves the frame).
  eng::Vec2 WindowToDesignClamped(eng::Vec2 windowPoint) const;
};

}  // namespace plat
