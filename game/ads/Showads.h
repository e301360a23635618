#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Each time its object shows: the ad-loading overlay.
class Showads : public eng::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
