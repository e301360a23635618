/*
 * Splits the camera into two calls: the button only shows the border and clicks, while TakeAShot
 * hides the bar and starts the capture. The routine starts the save first, plays a short show,
 * then opens the popup with the outcome.
 */
#include "game/photo/TakeScreenshot_Dressup.h"

#include "engine/core/GameObject.h"
#include "game/audio/SoundEntries.h"

namespace game {

void TakeScreenshot_Dressup::Describe(eng::TypeBuilder<TakeScreenshot_Dressup>& t) {
  t.Field("BorderImage", &TakeScreenshot_Dressup::BorderImage);
}

void TakeScreenshot_Dressup::CameraButtonClicked() {
  if (BorderImage) BorderImage->SetActive(true);
  sound::Play(sound::kButtons17_CameraShutter);
}

void TakeScreenshot_Dressup::TakeAShot() {
  if (ScreenShotBar) ScreenShotBar->SetActive(false);
  StartCapture();
}

eng::Routine TakeScreenshot_Dressup::CaptureIt() {
  HideControlsForCapture();
  co_await eng::EndOfFrame{};
  std::shared_future<eng::SaveOutcome> save = SaveCapturedScreen();
  co_await eng::EndOfFrame{};
  if (blink) blink->SetActive(true);
  // Flash off at 0.5 s, fanfare and particles at 1.5 s, particles off at 2.5 s, popup due at 3.5
  // s.
  co_await eng::WaitForSeconds{0.5f};
  if (blink) blink->SetActive(false);
  co_await eng::WaitForSeconds{1};
  sound::Play(sound::kTaskSounds0_WinnerFanfare);
  PlayFinalParticles();
  co_await eng::WaitForSeconds{1};
  StopFinalParticles();
  co_await eng::WaitForSeconds{1};
  for (bool first = true; !SaveEnded(save, first); first = false) co_await eng::WaitForSeconds{0};
  ShowSavePopup(save.get());
}

}  // namespace game
