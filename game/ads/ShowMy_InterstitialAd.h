#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Each time its object hides (the ad-loading overlay at the end of its wait): an interstitial.
class ShowMy_InterstitialAd : public eng::Behaviour {
 public:
  void OnDisable() override;
};

}  // namespace game
