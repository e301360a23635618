#pragma once
#include "engine/core/Math.h"
#include "engine/input/HitTest.h"

namespace eng {

class Runtime;

// The control under a screen point: canvases from the top sorting order down,
// in each the topmost raycast-target graphic, clipped by its scroll views.
UIHit RaycastUI(Runtime& world, Vec2 screen);

// The same, as the pointer router is handed it.
class UIRaycaster : public UIHitTest {
 public:
  explicit UIRaycaster(Runtime& world) : world_(world) {}
  UIHit Hit(Vec2 screen) const override { return RaycastUI(world_, screen); }

 private:
  Runtime& world_;
};

}  // namespace eng
