#include "app/WindowLoop.h"

#include <chrono>

#include "app/Signals.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/X11Display.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserFrames.h"
#endif

namespace app {

#ifdef __EMSCRIPTEN__
void RunWindowLoop(plat::SdlEvents& events, float stepSeconds, const std::function<void(bool draw)>& step) {
  plat::RunBrowserFrames(events, stepSeconds, step);
}
#else
void RunWindowLoop(plat::SdlEvents& events, float stepSeconds, const std::function<void(bool draw)>& step) {
  using Clock = std::chrono::steady_clock;
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stepSeconds));
  constexpr int kMostBehind = 6;  // steps; after a longer stall the time is let go and the game slows
  auto due = Clock::now();
  while (!events.quit() && !TerminationSignal() && plat::DisplayError().empty()) {
    if (events.paused()) {
      // Minimised or in the background: no game time passes and nothing is drawn at full rate.
      events.WaitForEvent(250);
      due = Clock::now();
      continue;
    }
    auto now = Clock::now();
    if (now < due) {
      // To the due time exactly: a wait cut to whole milliseconds wakes early.
      events.SleepUntil(due);
      now = Clock::now();
    }
    // Once a frame, just before its steps: what came in while it slept goes into them.
    events.Pump();
    if (now - due > kMostBehind * length) due = now;
    auto steps = 1 + (now - due) / length;
    for (long i = 1; i <= steps; ++i) step(i == steps);
    due += steps * length;
  }
}
#endif

}  // namespace app
