#pragma once
#include "game/photo/ScreenshotBase.h"

namespace game {

// The dress-up camera: the button frames the look and clicks; the scene then
// calls TakeAShot. A short flash, a win sound with the particles, the popup.
class TakeScreenshot_Dressup : public ScreenshotBase {
 public:
  eng::ObjectRef BorderImage;

  void CameraButtonClicked() override;
  void TakeAShot() override;
  eng::Routine CaptureIt() override;

  static void Describe(eng::TypeBuilder<TakeScreenshot_Dressup>& t);
};

}  // namespace game
