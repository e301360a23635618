/*
 * Restarts one named tween on PopupBg at the start and another when the cross is clicked; without
 * a PopupBg neither does anything.
 */
#include "game/photo/SavePopup.h"

#include "engine/anim/TweenManager.h"

namespace game {

void SavePopup::Describe(eng::TypeBuilder<SavePopup>& t) {
  t.Field("PopupBg", &SavePopup::PopupBg).Handler("CrossButtonclicked", &SavePopup::CrossButtonclicked);
}

void SavePopup::Start() {
  if (PopupBg) world().tweens().Restart(PopupBg.get(), "ScaleOn");
}

void SavePopup::CrossButtonclicked() {
  if (PopupBg) world().tweens().Restart(PopupBg.get(), "ScaleOff");
}

}  // namespace game
