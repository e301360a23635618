#include "platform/sdl/DisplayInput.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace plat {

DisplayInput::DisplayInput(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(info.info.x11.display);
}

bool DisplayInput::MayHaveEvents() const {
  if (!display_) return true;
  if (XEventsQueued(static_cast<Display*>(display_), QueuedAlready) > 0) return true;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) != 0;  // readable, or an error that SDL should be the one to meet
}

}  // namespace plat
