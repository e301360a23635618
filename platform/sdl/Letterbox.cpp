/*
 * Fits a design frame into the output, then maps window points back through the same scale and
 * offsets, so Fit has to run again whenever a size changes.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>


namespace plat {

Letterbox Letterbox::Fit(eng::Vec2 design, int outputW, int outputH, int windowW, int windowH) {
  Letterbox l;
  l.design = design;
  l.windowW = windowW;
  l.windowH = windowH;
  // Returning here leaves scale at 1, so ToDesign has a nonzero divisor.
  if (outputW <= 0 || outputH <= 0 || design.x <= 0 || design.y <= 0) return l;
  // The tighter axis wins: 800x600 in 2000x1200 gives min(2.5, 2) = 2, with offsets 200 and 0.
  l.scale = std::min(outputW / design.x, outputH / design.y);
  l.offsetX = std::floor((outputW - design.x * l.scale) * 0.5f);
  l.offsetY = std::floor((outputH - design.y * l.scale) * 0.5f);
  l.pixelsPerPoint = windowW > 0 ? float(outputW) / windowW : 1.f;
  return l;
}

SDL_Rect Letterbox::Viewport() const {
  // Rounded down, so no column of the frame is left to the clear colour alone.
  return {int(offsetX), int(offsetY), int(design.x * scale + 0.01f), int(design.y * scale + 0.01f)};
}

static eng::Vec2 ToDesign(const Letterbox& l, eng::Vec2 p) {
  return {(p.x * l.pixelsPerPoint - l.offsetX) / l.scale, (p.y * l.pixelsPerPoint - l.offsetY) / l.scale};
}

bool Letterbox::WindowToDesign(eng::Vec2 windowPoint, eng::Vec2& at) const {
  at = ToDesign(*this, windowPoint);
  return at.x >= 0 && at.y >= 0 && at.x < design.x && at.y < design.y;
}

// Stops at design - 1, since WindowToDesign counts the far edges as outside.
eng::Vec2 Letterbox::WindowToDesignClamped(eng::Vec2 windowPoint) const {
  eng::Vec2 d = ToDesign(*this, windowPoint);
  return {std::clamp(d.x, 0.f, design.x - 1), std::clamp(d.y, 0.f, design.y - 1)};
}

}  // namespace plat
