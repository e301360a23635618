#pragma once
#include "game/dressup/CategoryStepController.h"

namespace game {

// Step 1, the make-up: eye shadow, eyes, blush, lips.
class Step1_Controller : public StepControllerOf<Step1_Controller> {
 protected:
  std::span<const StepBinding> Bindings() const override;
  int HighestIndex() const override { return 3; }
  bool BurstOnNext() const override { return true; }
};

}  // namespace game
