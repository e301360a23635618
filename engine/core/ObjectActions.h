#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Lets scene content (tween completions, animation events, buttons) switch an
// object on or off by name, the way a scene editor wires such calls.
class ObjectActions : public Component {
 public:
  void Activate() { gameObject()->SetActive(true); }
  void Deactivate() { gameObject()->SetActive(false); }
  static void Describe(TypeBuilder<ObjectActions>& t) {
    t.Handler("Activate", &ObjectActions::Activate).Handler("Deactivate", &ObjectActions::Deactivate);
  }
};

}  // namespace eng
