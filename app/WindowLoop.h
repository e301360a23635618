#pragma once
#include <functional>

namespace plat {
class SdlEvents;
}

namespace app {

// The frame loop of a window, until it is closed, a termination signal
// comes or the display fails. The game's clock advances by whole fixed steps of `stepSeconds`, as
// in a headless run, so a recorded session replays frame for frame; drawing
// follows as it can. `step(draw)` runs one step; `draw` is true for the last
// step of each turn, the one whose frame is shown (steps run to catch up are
// not drawn). In the web page it returns at once: the browser runs the steps
// from then on, at its own frames.
void RunWindowLoop(plat::SdlEvents& events, float stepSeconds, const std::function<void(bool draw)>& step);

}  // namespace app
