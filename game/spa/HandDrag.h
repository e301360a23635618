#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The first foam image's alpha at which the soap task ends.
inline constexpr float kSoapFoamDone = 0.95f;

// Holding the soap: the hands rub, the cream fades out and the foam fades in,
// frame by frame, until the foam is nearly opaque.
class HandDrag : public eng::Behaviour {
 public:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
};

}  // namespace game
