#include "game/photo/TakeScreenshot_Dressup.h"

#include "game/audio/SoundController.h"

namespace game {

namespace {
constexpr int kCameraClick = 17;  // in the Buttons list
constexpr int kPhotoTaken = 0;    // in the TaskSounds list
}  // namespace

void TakeScreenshot_Dressup::Describe(eng::TypeBuilder<TakeScreenshot_Dressup>& t) {
  t.Field("BorderImage", &TakeScreenshot_Dressup::BorderImage);
}

void TakeScreenshot_Dressup::CameraButtonClicked() {
  if (BorderImage) BorderImage->SetActive(true);
  SoundController::Play(&SoundController::Buttons, kCameraClick);
}

void TakeScreenshot_Dressup::TakeAShot() {
  if (ScreenShotBar) ScreenShotBar->SetActive(false);
  StartCapture();
}

eng::Routine TakeScreenshot_Dressup::CaptureIt() {
  HideControlsForCapture();
  co_await eng::EndOfFrame{};
  SaveCapturedScreen();
  co_await eng::EndOfFrame{};
  if (blink) blink->SetActive(true);
  co_await eng::WaitForSeconds{0.5f};
  if (blink) blink->SetActive(false);
  co_await eng::WaitForSeconds{1};
  SoundController::Play(&SoundController::TaskSounds, kPhotoTaken);
  PlayFinalParticles();
  co_await eng::WaitForSeconds{1};
  StopFinalParticles();
  co_await eng::WaitForSeconds{1};
  if (ImageSavePopup) ImageSavePopup->SetActive(true);
}

}  // namespace game
