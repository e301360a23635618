#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Asks for the right to write pictures to shared storage whenever it is enabled.
class Permissions : public eng::Behaviour {
 public:
  static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
  void OnEnable() override;
};

}  // namespace game
