#pragma once
#include <chrono>

struct SDL_Window;

namespace plat {

// Whether the X display under a window may hold input: events Xlib has read
// in but nobody took yet, or bytes waiting on the display's connection. SDL
// looks at the display with several system calls each time it is asked for
// events; a frame that knows there is surely nothing can leave that out.
// Off X (or without a window) there may always be something.
class DisplayInput {
 public:
  explicit DisplayInput(SDL_Window* window);
  bool MayHaveEvents();
  // Sleeps until `due` watching the display's connection: when nothing came
  // the whole time, the next MayHaveEvents needs no look of its own.
  void SleepUntil(std::chrono::steady_clock::time_point due);

 private:
  void* display_ = nullptr;  // Xlib's Display, kept out of this header
  int fd_ = -1;
  bool quietTillNow_ = false;  // the last sleep saw nothing arrive
};

}  // namespace plat
