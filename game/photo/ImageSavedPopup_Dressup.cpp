/*
 * Restarts a named tween and plays a sound when the popup is enabled, and does the same with
 * another pair when OK is clicked.
 */
#include "game/photo/ImageSavedPopup_Dressup.h"

#include "engine/anim/TweenManager.h"
#include "game/audio/SoundEntries.h"

namespace game {

void ImageSavedPopup_Dressup::Describe(eng::TypeBuilder<ImageSavedPopup_Dressup>& t) {
  t.Field("PopupBg", &ImageSavedPopup_Dressup::PopupBg).Handler("OKButtonClicked", &ImageSavedPopup_Dressup::OKButtonClicked);
}

void ImageSavedPopup_Dressup::OnEnable() {
  if (PopupBg) world().tweens().Restart(PopupBg.get(), "ScaleOn_Popup");
  sound::Play(sound::kPopupSounds3_PopupOpen);
}

// Only starts the closing tween; the popup object is not switched off here.
void ImageSavedPopup_Dressup::OKButtonClicked() {
  sound::Play(sound::kPopupSounds4_PopupClose);
  if (PopupBg) world().tweens().Restart(PopupBg.get(), "ScaleOff_Popup");
}

}  // namespace game
