#pragma once
#include <string>

struct SDL_Window;

namespace plat {

// How the desktop knows the game's window: the class (X11's WM_CLASS, Wayland's
// app id) that ties it to its menu entry, and the icon docks show for it.

// Before SDL's video starts; a class the user set in SDL's variables is kept.
void UseWindowClass(const std::string& windowClass);
// From the SVG art at a dock's size; a console error when it cannot be read (the window goes on without).
void SetWindowIcon(SDL_Window* window, const std::string& svgFile);

}  // namespace plat
