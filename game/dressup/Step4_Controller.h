#pragma once
#include "game/dressup/CategoryStepController.h"

namespace game {

// Step 4, the extras and the backdrop.
class Step4_Controller : public StepControllerOf<Step4_Controller> {
 protected:
  std::span<const StepBinding> Bindings() const override;
  int HighestIndex() const override { return 3; }
  bool BurstOnNext() const override { return true; }
};

}  // namespace game
