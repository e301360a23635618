// The page has no X display: its events are always looked for. It stands where
// platform/sdl/DisplayInput.cpp does, behind the same header.
#include "platform/sdl/DisplayInput.h"

namespace plat {

DisplayInput::DisplayInput(SDL_Window*) {}
bool DisplayInput::MayHaveEvents() const { return true; }

}  // namespace plat
