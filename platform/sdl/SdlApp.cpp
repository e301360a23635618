#include "platform/sdl/SdlApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Log.h"

namespace plat {

SdlApp::SdlApp(bool windowed) : windowed_(windowed) {
  // Sound is an extra: a missing audio device must not stop the game.
  unsigned wanted = SDL_INIT_EVENTS | (windowed ? SDL_INIT_VIDEO : 0);
  if (SDL_InitSubSystem(wanted) != 0) {
    eng::Log::Error(std::string("SDL: ") + SDL_GetError());
    return;
  }
  subsystems_ = wanted;
  if (windowed) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      subsystems_ |= SDL_INIT_AUDIO;
    else
      eng::Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
    SDL_StopTextInput();  // typing is on only while a text field has the focus
  }
  imageFlags_ = IMG_Init(IMG_INIT_PNG);
  ok_ = true;
}

SdlApp::~SdlApp() {
  if (imageFlags_) IMG_Quit();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

std::string SdlApp::PrefPath() {
  char* p = SDL_GetPrefPath("makeover-studio", "makeover");
  if (!p) return "";
  std::string path = p;
  SDL_free(p);
  return path;
}

std::string SdlApp::PicturesDir() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : ".") / "Pictures").string();
}

}  // namespace plat
