#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Marks the root of a user-interface tree: its descendants are laid out in
// canvas pixels (origin at the screen centre, y up) and drawn above the world.
class Canvas : public Component {
 public:
  int sortingOrder = 0;  // higher canvases are drawn later and take the pointer first
  // Drawn by the system over the game (an ad view on a phone): a read-back of
  // the game's picture (a photo) leaves it out; the screen still shows it.
  bool overTheGame = false;
  static void Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }
  Canvas* AsCanvas() final { return this; }
};

// The canvas on `o` (removed ones aside), else null: GetComponent<Canvas> without a cast.
Canvas* CanvasOn(const GameObject& o);

class Runtime;

// The objects of the active canvases, the one drawn last first: the higher
// sorting order, and of two alike the later one. What takes the pointer or the
// back key is looked for in this order.
std::vector<GameObject*> CanvasesTopFirst(Runtime& world);

}  // namespace eng
