#include "game/dressup/Step_Controller.h"

namespace game {

std::span<const StepBinding> Step_Controller::Bindings() const {
  static const StepBinding kRows[] = {
      {"Step_1", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"Step_2", {{0, 4}, {1, 6}, {2, 7}, {3, 8}}},  // slot 5 is left unbound
      {"Step_3", {{0, 9}, {1, 10}, {2, 11}, {3, 12}}},
      {"Step_4", {{0, 13}, {1, 14}, {2, 15}}},  // panel 3 is left unbound
  };
  return kRows;
}

}  // namespace game
