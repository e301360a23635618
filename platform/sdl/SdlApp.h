#pragma once
#include <string>

namespace plat {

// SDL's libraries for one run: events always, video and audio only with a
// window (a headless run needs neither), the image and font libraries.
class SdlApp {
 public:
  explicit SdlApp(bool windowed);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  bool ok() const { return ok_; }  // false after a console error
  bool windowed() const { return windowed_; }

  // Where settings and data live by default, with a trailing slash; empty if SDL cannot tell.
  static std::string PrefPath();
  // The user's pictures folder: XDG_PICTURES_DIR, else ~/Pictures.
  static std::string PicturesDir();

 private:
  bool windowed_;
  bool ok_ = false;
  unsigned subsystems_ = 0;
  int imageFlags_ = 0;
};

}  // namespace plat
