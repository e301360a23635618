#include "platform/web/BrowserFrames.h"

#include <emscripten/emscripten.h>

#include "platform/sdl/SdlEvents.h"

namespace plat {

namespace {
constexpr int kMostBehind = 6;  // steps; after a longer stall (a hidden tab) the time is let go

struct Frames {
  SdlEvents* events;
  double stepMs;
  std::function<void(bool)> step;
  double due = 0;  // when the next step is due, in the page's milliseconds
};

void OneFrame(void* arg) {
  Frames& f = *static_cast<Frames*>(arg);
  f.events->Pump();
  double now = emscripten_get_now();
  if (f.events->quit()) {
    emscripten_cancel_main_loop();
    return;
  }
  if (f.events->paused() || now - f.due > kMostBehind * f.stepMs) f.due = now;
  // Half a step early counts as due: animation frames come at the display's
  // pace with some jitter, and a frame without a step would show nothing new.
  double late = now - f.due + f.stepMs / 2;
  if (f.events->paused() || late < 0) return;
  long steps = 1 + long(late / f.stepMs);
  for (long i = 1; i <= steps; ++i) f.step(i == steps);
  f.due += double(steps) * f.stepMs;
}
}  // namespace

void RunBrowserFrames(SdlEvents& events, float stepSeconds, std::function<void(bool draw)> step) {
  static Frames frames{&events, stepSeconds * 1000.0, std::move(step)};
  frames.due = emscripten_get_now();
  // 0 frames a second: the browser's own (requestAnimationFrame); no simulated endless loop.
  emscripten_set_main_loop_arg(OneFrame, &frames, 0, 0);
}

}  // namespace plat
