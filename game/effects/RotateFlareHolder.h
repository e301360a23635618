#pragma once
#include "engine/core/Math.h"
#include "engine/run/Behaviour.h"

namespace game {

// A flare that tumbles: every second it turns 60 degrees about its own
// downward axis, then 30 about its leftward and 12 about its backward axis.
class RotateFlareHolder : public eng::Behaviour {
 public:
  void Update() override;
  static void Describe(eng::TypeBuilder<RotateFlareHolder>&) {}

  // The Euler angles (degrees; z, then x, then y) after turning `euler`
  // about its own x, y and z axes by `turn` degrees, in that order of y, x, z.
  static eng::Vec3 TurnedAboutOwnAxes(eng::Vec3 euler, eng::Vec3 turn);
};

}  // namespace game
