#pragma once
#include <functional>

namespace plat {

class SdlEvents;

// The window loop of the web page: the game's fixed steps of `stepSeconds`
// run from the browser's animation frames, as many as the time since the last
// frame holds (the last one drawn), so the game keeps the desktop's pace and
// a recorded session's frames. Returns at once; `events` and `step` must live
// for the rest of the page's life.
void RunBrowserFrames(SdlEvents& events, float stepSeconds, std::function<void(bool draw)> step);

}  // namespace plat
