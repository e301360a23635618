#pragma once
#include "game/dressup/CategoryStepController.h"

namespace game {

// Any step, chosen by its object's name, four categories each and no
// particle burst; the item grids never call it to show its next button.
class Step_Controller : public StepControllerOf<Step_Controller> {
 protected:
  std::span<const StepBinding> Bindings() const override;
  int HighestIndex() const override { return 3; }
  bool BurstOnNext() const override { return false; }
};

}  // namespace game
