#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// A figure that keeps rising one world unit a second and, past the top,
// comes back at the bottom in a new colour with its counter (child 0's text) one up.
class CatMove : public eng::Behaviour {
 public:
  void Update() override;
  static void Describe(eng::TypeBuilder<CatMove>&) {}

  // A canvas shows the camera's ten world units over its 1920 pixels.
  static constexpr float kCanvasPixelsPerUnit = 192;
  static constexpr float kTop = 4, kBottom = -4;  // world units

 private:
  void Wrap();
};

}  // namespace game
