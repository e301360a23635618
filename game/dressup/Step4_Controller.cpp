/*
 * Binds panels 0 to 2 of Step_4 to slots 13 to 15, panel 3 to the backdrop.
 */
#include "game/dressup/Step4_Controller.h"

namespace game {

std::span<const StepBinding> Step4_Controller::Bindings() const {
  static const StepBinding kRows[] = {
      {"Step_4", {{0, 13}, {1, 14}, {2, 15}, {3, StepBinding::kBackground}}},
  };
  return kRows;
}

}  // namespace game
