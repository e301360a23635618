#pragma once
#include "game/dressup/CategoryStepController.h"

namespace game {

// Step 2, hair and clothes: five categories.
class Step2_Controller : public StepControllerOf<Step2_Controller> {
 protected:
  std::span<const StepBinding> Bindings() const override;
  int HighestIndex() const override { return 4; }
  bool BurstOnNext() const override { return true; }
};

}  // namespace game
