/*
 * Binds panels 0 to 3 of Step_3 to item slots 9 to 12.
 */
#include "game/dressup/Step3_Controller.h"

namespace game {

std::span<const StepBinding> Step3_Controller::Bindings() const {
  static const StepBinding kRows[] = {
      {"Step_3", {{0, 9}, {1, 10}, {2, 11}, {3, 12}}},
  };
  return kRows;
}

}  // namespace game
