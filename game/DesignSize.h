#pragma once
#include "engine/core/Math.h"

namespace game {

// The portrait screen every scene of the game is laid out for, in design pixels;
// the window scales it to fit.
constexpr eng::Vec2 kDesignSize{1080, 1920};

}  // namespace game
