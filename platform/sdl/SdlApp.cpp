#include "platform/sdl/SdlApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/io/Log.h"
#include "platform/sdl/X11Display.h"

namespace plat {

namespace {
constexpr const char* kUseHeadless = "; without a window the game plays only --headless, driven by --script FILE or --monkey SECONDS";

// Without a display SDL falls back to a video driver that shows nothing, and the
// game would run unseen. Someone who names that driver in SDL_VIDEODRIVER asked for it.
bool ShowsNothingUnasked() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}
}  // namespace

SdlApp::SdlApp(bool windowed) : windowed_(windowed) {
  // Audio is started by SdlAudio (made only with a window): a missing device must not stop the game.
  unsigned wanted = SDL_INIT_EVENTS | (windowed ? SDL_INIT_VIDEO : 0);
  if (SDL_InitSubSystem(wanted) != 0) {
    eng::Log::Error(std::string("SDL: ") + SDL_GetError() + (windowed ? kUseHeadless : ""));
    return;
  }
  subsystems_ = wanted;
  if (windowed && ShowsNothingUnasked()) {
    eng::Log::Error(std::string("no display for the game's window (neither DISPLAY nor WAYLAND_DISPLAY leads to one)") +
                    kUseHeadless);
    return;
  }
  if (windowed) SDL_StopTextInput();  // typing is on only while a text field has the focus
  imageFlags_ = IMG_Init(IMG_INIT_PNG);
  ok_ = true;
}

SdlApp::~SdlApp() {
  if (imageFlags_) IMG_Quit();
  SettleDisplayErrors();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

}  // namespace plat
