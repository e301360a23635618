#pragma once
#include "engine/input/Keyboard.h"

namespace eng {

class Runtime;

// Something on screen that answers the back key: Escape, and a phone's back
// key (SDL reports it as AC_BACK; a browser's back gesture maps to it too).
class BackTarget {
 public:
  virtual ~BackTarget() = default;
  // True when it took the press (a popup closed, the screen went back).
  virtual bool OnBack() = 0;
};

// Offers a back press to the live back targets of the user interface, the
// topmost first (canvases by sorting order, later siblings above earlier ones,
// children above their parent), until one takes it; false when none did.
bool DispatchBack(Runtime& world);

// A key the player pressed: the focused text field takes it first; an Escape
// it leaves is a back press, answered in the next frame's input slot.
void PressKey(Runtime& world, Key key);

}  // namespace eng
