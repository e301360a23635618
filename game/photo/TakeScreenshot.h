#pragma once
#include "game/photo/ScreenshotBase.h"

namespace game {

// The plain camera: the button captures at once; a long flash, then the particles and the popup.
class TakeScreenshot : public ScreenshotBase {
 public:
  void CameraButtonClicked() override;
  void TakeAShot() override;
  eng::Routine CaptureIt() override;
};

}  // namespace game
