/*
 * Binds panels 0 to 3 of Step_1 to the same-numbered item slots.
 */
#include "game/dressup/Step1_Controller.h"

namespace game {

std::span<const StepBinding> Step1_Controller::Bindings() const {
  static const StepBinding kRows[] = {
      {"Step_1", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  return kRows;
}

}  // namespace game
