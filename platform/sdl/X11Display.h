#pragma once
#include <functional>
#include <string>

namespace plat {

// Xlib ends the process on any error of the display, a window destroyed from
// outside or the X server gone, and with it whatever was not yet saved. Made
// once SDL's window exists, this takes those over (nothing is done on other
// video drivers):
// - an error is remembered in words (DisplayError) and the frame loop ends the run;
// - a lost connection leaves nothing to go on with: `lastWords` runs (save,
//   say why), then the process exits with `status`.
// The handlers stay until the end of the process; `lastWords` only while this lives.
class X11DisplayWatch {
 public:
  X11DisplayWatch(std::function<void()> lastWords, int status);
  ~X11DisplayWatch();
  X11DisplayWatch(const X11DisplayWatch&) = delete;
  X11DisplayWatch& operator=(const X11DisplayWatch&) = delete;
};

// The first error the display reported, in words; empty while there was none.
const std::string& DisplayError();

// After an error, takes in the errors still on their way (the window's own
// destruction reports one more), before SDL closes the display with Xlib's
// default handler back in place.
void SettleDisplayErrors();

}  // namespace plat
