#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>


namespace plat {

Letterbox Letterbox::Fit(int outputW, int outputH, int windowW, int windowH) {
  Letterbox l;
  l.windowW = windowW;
  l.windowH = windowH;
  if (outputW <= 0 || outputH <= 0) return l;
  l.scale = std::min(outputW / eng::kDesignWidth, outputH / eng::kDesignHeight);
  l.offsetX = std::floor((outputW - eng::kDesignWidth * l.scale) * 0.5f);
  l.offsetY = std::floor((outputH - eng::kDesignHeight * l.scale) * 0.5f);
  l.pixelsPerPoint = windowW > 0 ? float(outputW) / windowW : 1.f;
  return l;
}

SDL_Rect Letterbox::Viewport() const {
  // Rounded down, so no column of the frame is left to the clear colour alone.
  return {int(offsetX), int(offsetY), int(eng::kDesignWidth * scale + 0.01f), int(eng::kDesignHeight * scale + 0.01f)};
}

static eng::Vec2 ToDesign(const Letterbox& l, eng::Vec2 p) {
  return {(p.x * l.pixelsPerPoint - l.offsetX) / l.scale, (p.y * l.pixelsPerPoint - l.offsetY) / l.scale};
}

bool Letterbox::WindowToDesign(eng::Vec2 windowPoint, eng::Vec2& design) const {
  design = ToDesign(*this, windowPoint);
  return design.x >= 0 && design.y >= 0 && design.x < eng::kDesignWidth && design.y < eng::kDesignHeight;
}

eng::Vec2 Letterbox::WindowToDesignClamped(eng::Vec2 windowPoint) const {
  eng::Vec2 d = ToDesign(*this, windowPoint);
  return {std::clamp(d.x, 0.f, eng::kDesignWidth - 1), std::clamp(d.y, 0.f, eng::kDesignHeight - 1)};
}

}  // namespace plat
