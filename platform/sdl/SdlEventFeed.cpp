/*
 * Reads a script of timed input and pushes it into SDL's queue as the game's time reaches each
 * entry. Load checks the whole file before anything is pushed; PushDue then walks the list once,
 * with next_ marking the first entry still to come. That single walk relies on times that never
 * fall, which Load enforces.
 */
#include "platform/sdl/SdlEventFeed.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace plat {

namespace {
// Zeroing leaves `which` at 0 rather than SDL_TOUCH_MOUSEID, so SdlEvents takes this for a real
// mouse and not for the echo of a touch.
SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x, e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y;
  return e;
}

// "down" is a mouse press as a kind but the arrow as a key name. Words after the expected
// arguments of a press, move, release or key are ignored.
bool ParseEvent(const std::string& kind, std::istringstream& rest, SDL_Event& e) {
  static const std::map<std::string, SDL_Keycode> keys = {
      {"return", SDLK_RETURN}, {"escape", SDLK_ESCAPE}, {"backspace", SDLK_BACKSPACE}, {"down", SDLK_DOWN}};
  int x = 0, y = 0;
  if (kind == "down" || kind == "move" || kind == "up") {
    if (!(rest >> x >> y)) return false;
    e = kind == "move" ? Motion(x, y) : Button(kind == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, x, y);
  } else if (kind == "text") {
    std::string text;
    // Takes the rest of the line, so inner spaces are kept and leading ones dropped.
    std::getline(rest >> std::ws, text);
    // SDL's buffer has 32 bytes with the closing zero, so 31 bytes of UTF-8 are the most that fit.
    if (text.empty() || text.size() >= sizeof e.text.text) return false;
    e = {};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text.c_str(), text.size() + 1);
  } else if (kind == "key") {
    std::string name;
    rest >> name;
    auto it = keys.find(name);
    if (it == keys.end()) return false;
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = it->second;
  } else if (kind == "close") {
    e = {};
    e.type = SDL_QUIT;
  } else {
    return false;
  }
  return true;
}
}  // namespace

bool SdlEventFeed::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open the event feed " + path;
    return false;
  }
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines count too, so the number in an error matches the file.
    ++n;
    if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    std::istringstream words(line);
    long ms = -1;
    std::string kind;
    SDL_Event e{};
    // Equal times are allowed and keep their order in the file; a line at 500 after one at 600 is
    // an error.
    if (!(words >> ms >> kind) || ms < 0 || !ParseEvent(kind, words, e) ||
        (!events_.empty() && static_cast<unsigned>(ms) < events_.back().ms)) {
      error = path + ":" + std::to_string(n) + ": expected \"MS EVENT ARGS\" in time order";
      return false;
    }
    events_.push_back({static_cast<unsigned>(ms), e});
  }
  return true;
}

// A slow frame can release several entries at once: at 0.25 s those for 100 and 250 go out, and
// one for 300 waits.
void SdlEventFeed::PushDue(float gameSeconds) {
  double now = double(gameSeconds) * 1000;
  for (; next_ < events_.size() && now >= events_[next_].ms; ++next_) {
    SDL_Event e = events_[next_].event;
    SDL_PushEvent(&e);
  }
}

}  // namespace plat
