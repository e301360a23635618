/*
 * Sets up the third step through overrides alone; the highest index, 3, has to match its last
 * bound panel.
 */
#pragma once
#include "game/dressup/CategoryStepController.h"

namespace game {

// Step 3, the accessories.
class Step3_Controller : public StepControllerOf<Step3_Controller> {
 protected:
  std::span<const StepBinding> Bindings() const override;
  int HighestIndex() const override { return 3; }
  bool BurstOnNext() const override { return true; }
};

}  // namespace game
