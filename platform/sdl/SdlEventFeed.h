#pragma once
#include <SDL2/SDL_events.h>

#include <string>
#include <vector>

namespace plat {

// Test support: pushes events from a file into SDL's own queue at their time,
// so an end-to-end test drives a real window through the path a player's
// mouse and keyboard take. Named by MAKEOVER_FEED_EVENTS; one event a line,
// `#` starts a comment, times in milliseconds of the game's unscaled time (a
// slow machine delays them with the game, so each reaches the same moment of
// play however loaded the machine is), window pixels:
//   MS down X Y | MS move X Y | MS up X Y | MS text TEXT | MS key return|escape|backspace|down | MS close
class SdlEventFeed {
 public:
  // False with `error` ("FILE:LINE: what is wrong") when the file is unreadable or malformed.
  bool Load(const std::string& path, std::string& error);
  void PushDue(float gameSeconds);  // every event whose time has come

 private:
  struct Timed {
    unsigned ms;
    SDL_Event event;
  };
  std::vector<Timed> events_;
  size_t next_ = 0;
};

}  // namespace plat
