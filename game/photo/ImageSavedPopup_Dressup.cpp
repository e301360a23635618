#include "game/photo/ImageSavedPopup_Dressup.h"

#include "engine/anim/TweenManager.h"
#include "game/audio/SoundController.h"

namespace game {

namespace {
constexpr int kPopupOpen = 3, kPopupClose = 4;  // in the PopupSounds list
}

void ImageSavedPopup_Dressup::Describe(eng::TypeBuilder<ImageSavedPopup_Dressup>& t) {
  t.Field("PopupBg", &ImageSavedPopup_Dressup::PopupBg).Handler("OKButtonClicked", &ImageSavedPopup_Dressup::OKButtonClicked);
}

void ImageSavedPopup_Dressup::OnEnable() {
  if (PopupBg) world().tweens().Restart(PopupBg, "ScaleOn_Popup");
  SoundController::Play(&SoundController::PopupSounds, kPopupOpen);
}

void ImageSavedPopup_Dressup::OKButtonClicked() {
  SoundController::Play(&SoundController::PopupSounds, kPopupClose);
  if (PopupBg) world().tweens().Restart(PopupBg, "ScaleOff_Popup");
}

}  // namespace game
