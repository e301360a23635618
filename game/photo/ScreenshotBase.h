#pragma once
#include <ctime>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/IGallery.h"
#include "engine/run/Behaviour.h"
#include "engine/ui/UIImage.h"

namespace game {

// What the two screenshot behaviours share: their scene fields, the hidden
// controls, the capture and save of the screen, the particles and the pick
// from the gallery. The variants differ in the camera button and the show.
class ScreenshotBase : public eng::Behaviour {
 public:
  eng::ObjectRef ImageSavePopup;
  eng::ObjectRef blink;
  std::vector<eng::ObjectRef> DuringCaptreItemActive;
  std::string GameName;
  std::string ScreenShotName;
  eng::Ref<eng::AudioSource> capturesound;
  eng::Ref<eng::UIImage> ScreenImg;
  std::vector<eng::ObjectRef> FinalParticles;
  eng::ObjectRef ScreenShotBar;
  // Shown instead of a picker that is not there, so the gallery button never does nothing.
  eng::ObjectRef NoPickerNotice;

  struct Statics {
    // The clock of the file names (tests fix it).
    std::time_t (*Now)() = [] { return std::time(nullptr); };
  };
  static Statics statics;
  static inline auto& Now = statics.Now;

  void characteranimation();
  virtual void CameraButtonClicked() = 0;
  virtual void TakeAShot() = 0;
  virtual eng::Routine CaptureIt() = 0;
  void PlayFinalParticles();
  void StopFinalParticles();
  void GotoGamePlayScene();
  void GetFromGaller();
  // Starts the routine CaptureIt (also bound by that name).
  void StartCapture() { StartCoroutine(CaptureIt()); }

  static void Describe(eng::TypeBuilder<ScreenshotBase>& t);

 protected:
  // Step 1: the controls go, the shutter sounds, this frame is to be read back.
  void HideControlsForCapture();
  // Step 2: the frame just drawn goes to the album under a dated name; its outcome comes later.
  std::shared_future<eng::SaveOutcome> SaveCapturedScreen();
  // Whether the save has ended; the first asking waits a moment for it, as
  // the write is short and long over by the time the popup is due.
  static bool SaveEnded(const std::shared_future<eng::SaveOutcome>& save, bool firstAsking);
  // The popup, saying whether the picture reached the album.
  void ShowSavePopup(const eng::SaveOutcome& outcome);

 private:
  void OnPicked(const std::optional<std::string>& path);
  // No chooser could be shown: the player is told on screen, not only on the console.
  void ShowNoPicker();
};

inline ScreenshotBase::Statics ScreenshotBase::statics;

}  // namespace game
