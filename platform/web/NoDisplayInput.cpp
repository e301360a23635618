// The page has no X display: its events are always looked for. It stands where
// platform/sdl/DisplayInput.cpp does, behind the same header.
#include "platform/sdl/DisplayInput.h"

#include <thread>

namespace plat {

DisplayInput::DisplayInput(SDL_Window*) {}
bool DisplayInput::MayHaveEvents() { return true; }
void DisplayInput::SleepUntil(std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); }

}  // namespace plat
