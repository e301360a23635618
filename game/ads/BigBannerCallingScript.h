#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// While its panel shows, the medium banner at the top stands in for small banner 1.
class BigBannerCallingScript : public eng::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
