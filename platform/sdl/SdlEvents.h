#pragma once
#include <SDL2/SDL_events.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/input/PlayerInput.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlEventFeed.h"

namespace plat {

class SdlAudio;
class DisplayInput;

// Turns SDL's events into the engine's input: the mouse or the first finger
// in design pixels, the mouse wheel to the scroll view under it, typed text
// and keys to the focused field, and the window's close, focus and minimise as
// quit and pause flags. No frame runs while paused, so a pause writes the
// settings still waiting.
class SdlEvents {
 public:
  // view: where the design frame sits in the window now; audio (optional) follows pause and device changes.
  SdlEvents(eng::Runtime& world, std::function<Letterbox()> view, SdlAudio* audio = nullptr);
  ~SdlEvents();

  // Where the player's input goes from now on (a recorder); by default straight to the world.
  void SendInputTo(eng::PlayerInput& input) { input_ = &input; }
  // What draws the current picture again when the window's contents are lost
  // (an expose) while paused: no frame comes to repaint it then.
  void OnExposedWhilePaused(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  void Pump();  // handles every pending event
  // From now on Pump leaves SDL's look at the display out while the display
  // of `window` surely has nothing (DisplayInput), for at most a moment.
  void SkipQuietLooks(SDL_Window* window);
  // The frame loop's sleep; with a display to skip looks at, it watches the display meanwhile.
  void SleepUntil(std::chrono::steady_clock::time_point due);
  void Handle(const SDL_Event& e);
  // Sleeps until an event arrives or the timeout passes, then handles what came (a paused game draws nothing).
  void WaitForEvent(int timeoutMs);

  bool quit() const { return quit_; }
  bool paused() const { return !focused_ || minimised_ || background_; }

 private:
  void PressAt(eng::Vec2 windowPoint);
  void MoveTo(eng::Vec2 windowPoint);
  void ReleaseAt(eng::Vec2 windowPoint);
  void CancelPress();
  void Window(const SDL_WindowEvent& w);
  void Key(const SDL_KeyboardEvent& k);
  void Wheel(const SDL_MouseWheelEvent& w);  // to the scroll view under the mouse
  eng::Vec2 FingerPoint(const SDL_TouchFingerEvent& f) const;
  void PauseChanged(bool wasPaused);

  eng::Runtime& world_;
  std::unique_ptr<SdlEventFeed> feed_;  // tests: events from MAKEOVER_FEED_EVENTS
  std::unique_ptr<DisplayInput> display_;
  uint64_t lookedAtMs_ = 0;  // SDL's last look at the display
  eng::DirectInput direct_;
  eng::PlayerInput* input_ = &direct_;
  std::function<Letterbox()> view_;
  std::function<void()> redraw_;
  SdlAudio* audio_;
  bool quit_ = false, focused_ = true, minimised_ = false, background_ = false;
  bool down_ = false;          // a press inside the frame is held
  bool touching_ = false;      // that press is a finger's
  SDL_FingerID finger_ = 0;
  eng::Vec2 last_;             // design pixels of the held pointer
};

}  // namespace plat
