#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class PointerTarget;

// What lies under a screen point in the user interface.
struct UIHit {
  bool blocked = false;              // some raycast-target graphic is under the point
  PointerTarget* target = nullptr;   // the nearest control at or above it
  GameObject* targetObject = nullptr;
  PointerTarget* dragTaker = nullptr;  // an enclosing scroll view, if any
  GameObject* dragTakerObject = nullptr;
};

// The user interface as the pointer router sees it: handed to the router, so
// routing knows no control type.
class UIHitTest {
 public:
  virtual ~UIHitTest() = default;
  virtual UIHit Hit(Vec2 screen) const = 0;
};

}  // namespace eng
