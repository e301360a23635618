#pragma once
#include <string>

namespace plat {

// SDL's libraries for one run: events always, video only with a window
// (SdlAudio starts audio itself, and a headless run makes none), the image library.
// The font library is held by the renderer's fonts.
class SdlApp {
 public:
  explicit SdlApp(bool windowed);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  bool ok() const { return ok_; }  // false after a console error
  bool windowed() const { return windowed_; }

 private:
  bool windowed_;
  bool ok_ = false;
  unsigned subsystems_ = 0;
  int imageFlags_ = 0;
};

}  // namespace plat
