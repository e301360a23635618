/*
 * Starts the capture straight from the camera button and plays a seven-second show before the
 * popup reports the save.
 */
#include "game/photo/TakeScreenshot.h"

#include "engine/core/GameObject.h"

namespace game {

void TakeScreenshot::CameraButtonClicked() {
  if (ScreenShotBar) ScreenShotBar->SetActive(false);
  TakeAShot();
}

void TakeScreenshot::TakeAShot() { StartCapture(); }

eng::Routine TakeScreenshot::CaptureIt() {
  HideControlsForCapture();
  co_await eng::EndOfFrame{};
  std::shared_future<eng::SaveOutcome> save = SaveCapturedScreen();
  co_await eng::EndOfFrame{};
  if (blink) blink->SetActive(true);
  // The waits add up to 1 + 2 + 3 + 1 = 7 seconds, with the particles playing from 3 to 6; an
  // unfinished save puts the popup off further.
  co_await eng::WaitForSeconds{1};
  co_await eng::WaitForSeconds{2};
  PlayFinalParticles();
  co_await eng::WaitForSeconds{3};
  StopFinalParticles();
  co_await eng::WaitForSeconds{1};
  if (blink) blink->SetActive(false);
  for (bool first = true; !SaveEnded(save, first); first = false) co_await eng::WaitForSeconds{0};
  ShowSavePopup(save.get());
}

}  // namespace game
