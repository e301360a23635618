#pragma once
#include "engine/core/Math.h"
#include "engine/run/Behaviour.h"

namespace game {

class ASMR;

// Makes a spa tool follow the pointer, hands each hit on a target zone to the
// controller, runs the foam rub, and sends a released tool back to its pick-up place.
class SpaDrag : public eng::Behaviour {
 public:
  eng::Vec3 offset;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

 private:
  bool Is(const ASMR& c, int tool) const;
  eng::Vec3 PointerWorld() const;
  void SpotTools(ASMR& c, float x, float y);
  void FoamRub(ASMR& c, float x, float y);
};

// True when (x, y) lies strictly inside the world bounds of target zone `zone`.
bool InsideZone(const ASMR& c, int zone, float x, float y);

}  // namespace game
