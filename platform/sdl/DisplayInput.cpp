#include "platform/sdl/DisplayInput.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <thread>
#include <utility>

namespace plat {

DisplayInput::DisplayInput(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(info.info.x11.display);
}

bool DisplayInput::MayHaveEvents() {
  if (!display_) return true;
  bool quiet = std::exchange(quietTillNow_, false);
  // Xlib's queue as it stands, read without its lock: only this thread talks to the display.
  if (XQLength(static_cast<Display*>(display_)) > 0) return true;
  if (quiet) return false;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) != 0;  // readable, or an error that SDL should be the one to meet
}

void DisplayInput::SleepUntil(std::chrono::steady_clock::time_point due) {
  using namespace std::chrono;
  auto left = duration_cast<nanoseconds>(due - steady_clock::now());
  quietTillNow_ = false;
  if (!display_ || left.count() <= 0) return std::this_thread::sleep_until(due);
  timespec wait{static_cast<time_t>(left.count() / 1'000'000'000), static_cast<long>(left.count() % 1'000'000'000)};
  pollfd p{fd_, POLLIN, 0};
  quietTillNow_ = ppoll(&p, 1, &wait, nullptr) == 0;
  // Woken by input (or a signal): the rest of the frame's sleep as usual.
  if (!quietTillNow_) std::this_thread::sleep_until(due);
}

}  // namespace plat
