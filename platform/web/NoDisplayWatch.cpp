// The web page has no X display to watch: its canvas stays as long as the
// page does. It stands where platform/sdl/X11Display.cpp does, behind the same header.
#include "platform/sdl/X11Display.h"

namespace plat {

X11DisplayWatch::X11DisplayWatch(std::function<void()>, int) {}
X11DisplayWatch::~X11DisplayWatch() = default;

const std::string& DisplayError() {
  static const std::string none;
  return none;
}

void SettleDisplayErrors() {}

}  // namespace plat
