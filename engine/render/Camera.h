#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class Runtime;

// Orthographic camera; the screen is the game's design resolution, origin top-left, y down.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.97f, 0.84f, 0.9f, 1};

  // The camera tagged "MainCamera", else the first live camera; null when there is none.
  static Camera* main(Runtime& runtime);
  Affine WorldToScreen() const;
  // Screen point to the world point at `depth` in front of the camera.
  Vec3 ScreenToWorldPoint(Vec2 screen, float depth = 10) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  static void Describe(TypeBuilder<Camera>& t);
  Camera* AsCamera() final { return this; }
};

}  // namespace eng
