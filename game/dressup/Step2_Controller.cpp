/*
 * Binds panels 0 to 4 of Step_2 to item slots 4 to 8.
 */
#include "game/dressup/Step2_Controller.h"

namespace game {

std::span<const StepBinding> Step2_Controller::Bindings() const {
  static const StepBinding kRows[] = {
      {"Step_2", {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}},
  };
  return kRows;
}

}  // namespace game
