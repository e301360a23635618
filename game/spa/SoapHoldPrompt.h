#pragma once
#include "engine/run/Behaviour.h"

namespace eng {
class UIImage;
}

namespace game {

// Tells the player to keep the soap pressed: the prompt shows while the soap
// waits on the tray, and its gauge fills as the foam builds up, so a player who
// lets go early sees how far the foam got.
class SoapHoldPrompt : public eng::Behaviour {
 public:
  eng::ObjectRef Soap;           // the soap's holder, out while the soap task waits
  eng::ObjectRef Prompt;         // shown and hidden with it
  eng::Ref<eng::UIImage> Gauge;  // filled by the share of the foam built so far

  void Update() override;

  static void Describe(eng::TypeBuilder<SoapHoldPrompt>& t);
};

}  // namespace game
