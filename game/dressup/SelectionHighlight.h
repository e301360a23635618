#pragma once
#include "engine/core/Assets.h"

namespace eng {
class GameObject;
}

namespace game {

// The look of a selected or released button, eased a step per frame: its
// scale closes the gap to `grow` by frame time x 10 (clamped to all of it),
// it takes the frame picture `frame`, and it takes presses only when released.
void EaseSelection(eng::GameObject* button, float grow, const eng::SpriteRef& frame, bool pressable, float dt);

}  // namespace game
