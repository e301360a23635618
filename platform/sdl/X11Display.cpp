#include "platform/sdl/X11Display.h"

#include <SDL2/SDL_video.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {
// Xlib calls its handlers on the thread that made the failing call, SDL's main thread.
std::string gError;
Display* gFailed = nullptr;  // the display that reported gError
std::function<void()> gLastWords;
int gStatus = 1;

int OnError(Display* display, XErrorEvent* e) {
  if (!gError.empty()) return 0;
  gFailed = display;
  char text[128] = "";
  XGetErrorText(display, e->error_code, text, sizeof text);
  gError = std::string(text) + ", request " + std::to_string(e->request_code) + "." +
           std::to_string(e->minor_code);
  return 0;
}

// Xlib exits when this returns, so it never does.
int OnConnectionLost(Display*) {
  if (gLastWords) gLastWords();
  std::fflush(nullptr);
  std::_Exit(gStatus);
}
}  // namespace

X11DisplayWatch::X11DisplayWatch(std::function<void()> lastWords, int status) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  gLastWords = std::move(lastWords);
  gStatus = status;
  // Replaces SDL's own, which only passes the error on to Xlib's default: the exit.
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
}

X11DisplayWatch::~X11DisplayWatch() { gLastWords = nullptr; }

const std::string& DisplayError() { return gError; }

void SettleDisplayErrors() {
  if (gFailed) XSync(gFailed, False);
}

}  // namespace plat
