#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Runtime;
class GameObject;

// A control a press at `at` reaches now: a user-interface control that takes
// the pointer, or a 2D collider that no user interface covers there.
struct LiveControl {
  GameObject* object = nullptr;
  Vec2 at;  // screen point (design pixels) where a press reaches it
  bool scrollsOnly = false;  // a scroll view: it moves content but leads nowhere by itself
};

// Every control the player could press this frame, in scene order. Controls
// hidden under an overlay, faded out of interaction or switched off are left out.
std::vector<LiveControl> FindLiveControls(Runtime& world);

}  // namespace eng
