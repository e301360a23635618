#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Marks the root of a user-interface tree: its descendants are laid out in
// canvas pixels (origin at the screen centre, y up) and drawn above the world.
class Canvas : public Component {
 public:
  int sortingOrder = 0;  // higher canvases are drawn later and take the pointer first
  static void Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }
};

}  // namespace eng
