#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The dress-up's saved-picture popup: opens with a sound on every showing, closes with another.
class ImageSavedPopup_Dressup : public eng::Behaviour {
 public:
  eng::ObjectRef PopupBg;

  void OnEnable() override;
  void OKButtonClicked();

  static void Describe(eng::TypeBuilder<ImageSavedPopup_Dressup>& t);
};

}  // namespace game
