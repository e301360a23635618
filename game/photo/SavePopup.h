#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The plain saved-picture popup: opens once per scene, on its first frame; closes silently.
class SavePopup : public eng::Behaviour {
 public:
  eng::ObjectRef PopupBg;

  void Start() override;
  void CrossButtonclicked();

  static void Describe(eng::TypeBuilder<SavePopup>& t);
};

}  // namespace game
