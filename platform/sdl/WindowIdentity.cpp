#include "platform/sdl/WindowIdentity.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "engine/io/Log.h"

namespace plat {

namespace {
constexpr int kIconSide = 128;  // docks scale it down; more only makes the window property bigger
}  // namespace

void UseWindowClass(const std::string& windowClass) {
  // SDL 2 reads these as its video starts.
  setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

void SetWindowIcon(SDL_Window* window, const std::string& svgFile) {
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconSide, kIconSide) : nullptr;
  if (file) SDL_RWclose(file);
  if (!icon) {
    eng::Log::Error("the window's icon " + svgFile + " cannot be read: " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace plat
