/*
 * Takes events off SDL's queue and turns them into calls on input_, with pointer positions
 * converted from window to design pixels through view_. Pump and WaitForEvent both lead to Handle,
 * which dispatches one event and then applies any change of pause it caused. One press is held at
 * a time, by the mouse or by one finger: down_ says that it is held, touching_ and finger_ whose
 * it is, and last_ where it was.
 */
#include "platform/sdl/SdlEvents.h"

#include <SDL2/SDL_timer.h>

#include <cstdlib>
#include <thread>

#include "engine/run/Runtime.h"
#include "engine/run/Time.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "platform/sdl/DisplayInput.h"
#include "platform/sdl/SdlAudio.h"

namespace plat {

SdlEvents::SdlEvents(eng::Runtime& world, std::function<Letterbox()> view, SdlAudio* audio)
    : world_(world), direct_(world), view_(std::move(view)), audio_(audio) {
  const char* feed = std::getenv("MAKEOVER_FEED_EVENTS");
  if (!feed || !*feed) return;
  feed_ = std::make_unique<SdlEventFeed>();
  std::string error;
  // A feed with one bad line is dropped whole, the good lines before it included, and the game
  // runs on without it.
  if (!feed_->Load(feed, error)) {
    eng::Log::Error(error);
    feed_.reset();
  }
}

SdlEvents::~SdlEvents() = default;

void SdlEvents::SkipQuietLooks(SDL_Window* window) { display_ = std::make_unique<DisplayInput>(window); }

void SdlEvents::SleepUntil(std::chrono::steady_clock::time_point due) {
  if (display_)
    display_->SleepUntil(due);
  else
    std::this_thread::sleep_until(due);
}

void SdlEvents::Pump() {
  // SDL also keeps house as it looks (keeping the screen saver off, say): it
  // looks at least this often.
  constexpr uint64_t kLongestSkipMs = 500;
  // Comes before the test below, so SDL_HasEvents sees the fed events and the poll is not skipped.
  if (feed_) feed_->PushDue(world_.time().unscaledTime);
  uint64_t now = SDL_GetTicks64();
  // Skips only if the display is quiet, SDL's queue is empty and the last look is recent: after a
  // look at 1000 ms, 1499 may skip and 1500 may not. Without display_ each call polls.
  if (display_ && !display_->MayHaveEvents() && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) &&
      now - lookedAtMs_ < kLongestSkipMs)
    return;
  lookedAtMs_ = now;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void SdlEvents::WaitForEvent(int timeoutMs) {
  SDL_Event e;
  // The wait takes its event off the queue, so it has to be handled here; Pump then gets whatever
  // came with it.
  if (SDL_WaitEventTimeout(&e, timeoutMs)) Handle(e);
  Pump();
}

void SdlEvents::Handle(const SDL_Event& e) {
  // Taken before the event is applied, so PauseChanged can tell a change from a repeat.
  bool wasPaused = paused();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    // Touch also arrives as synthesised mouse events: the finger events are the ones used.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        PressAt({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // While a finger holds the press, a real mouse must neither move it nor, in the case below,
      // release it.
      if (!touching_ && e.motion.which != SDL_TOUCH_MOUSEID) MoveTo({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && !touching_ && e.button.which != SDL_TOUCH_MOUSEID)
        ReleaseAt({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) Wheel(e.wheel);
      break;
    case SDL_FINGERDOWN:
      // A second finger, or one that lands while the mouse is held, is ignored.
      if (!down_) {
        PressAt(FingerPoint(e.tfinger));
        // PressAt refuses a touch in the bars and leaves down_ false; touching_ then stays false,
        // and the later events of that finger do nothing.
        touching_ = down_;
        finger_ = e.tfinger.fingerId;
      }
      break;
    case SDL_FINGERMOTION:
      if (touching_ && e.tfinger.fingerId == finger_) MoveTo(FingerPoint(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (touching_ && e.tfinger.fingerId == finger_) ReleaseAt(FingerPoint(e.tfinger));
      break;
    case SDL_TEXTINPUT:
      input_->Type(e.text.text);
      break;
    case SDL_KEYDOWN:
      Key(e.key);
      break;
    case SDL_WINDOWEVENT:
      Window(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
      if (audio_) audio_->HandleEvent(e);
      break;
    default:
      break;
  }
  PauseChanged(wasPaused);
}

// SDL gives touches as fractions of the window: x = 0.5 in a window 540 wide is 270.
eng::Vec2 SdlEvents::FingerPoint(const SDL_TouchFingerEvent& f) const {
  Letterbox v = view_();
  return {f.x * v.windowW, f.y * v.windowH};
}

void SdlEvents::PressAt(eng::Vec2 windowPoint) {
  eng::Vec2 at;
  if (down_ || !view_().WindowToDesign(windowPoint, at)) return;  // presses in the bars are nobody's
  down_ = true;
  // Kept from the press on, so a cancel before any move still releases at the right place.
  last_ = at;
  input_->Press(at);
}

void SdlEvents::MoveTo(eng::Vec2 windowPoint) {
  if (!down_) return;
  // Unlike the conversion in PressAt, this one cannot refuse a point, so a drag that leaves the
  // frame goes on and can still end.
  last_ = view_().WindowToDesignClamped(windowPoint);
  input_->MoveTo(last_);
}

void SdlEvents::ReleaseAt(eng::Vec2 windowPoint) {
  if (!down_) return;
  last_ = view_().WindowToDesignClamped(windowPoint);
  // Shares the path of a cancelled press; last_ must already hold the release point, as that is
  // where it ends.
  CancelPress();
}

// Ends a held press where the pointer was, so no drag is left hanging.
void SdlEvents::CancelPress() {
  if (!down_) return;
  down_ = touching_ = false;
  input_->Release(last_);
}

void SdlEvents::Wheel(const SDL_MouseWheelEvent& w) {
  eng::Vec2 at;
  if (!view_().WindowToDesign({float(w.mouseX), float(w.mouseY)}, at)) return;
  // preciseY can carry part of a notch, such as 0.25 from a touchpad; the whole count stands in
  // where it is 0.
  float notches = w.preciseY != 0 ? w.preciseY : float(w.y);
  // SDL reports a flipped wheel with its sign reversed; turning it back makes 1 into -1.
  if (w.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches != 0) input_->Wheel(at, notches);
}

void SdlEvents::Key(const SDL_KeyboardEvent& k) {
  // Held backspace repeats; a held return or escape acts once.
  switch (k.keysym.sym) {
    case SDLK_BACKSPACE:
      input_->PressKey(eng::Key::Backspace);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!k.repeat) input_->PressKey(eng::Key::Return);
      break;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key and acts as escape.
    case SDLK_AC_BACK:
      if (!k.repeat) input_->PressKey(eng::Key::Escape);
      break;
    case SDLK_DOWN:
      // Repeats while held, as backspace does.
      input_->PressKey(eng::Key::Down);
      break;
    default:
      break;
  }
}

void SdlEvents::Window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      if (paused() && redraw_) redraw_();
      break;
    default:
      break;
  }
}

// Acts on the change alone: losing focus and then being minimised saves the settings once. Sound
// resumes only when the window has focus again and is neither minimised nor in the background.
void SdlEvents::PauseChanged(bool wasPaused) {
  bool now = paused();
  if (now == wasPaused) return;
  if (now) CancelPress();
  if (now) world_.settings().Save();
  if (audio_) audio_->Pause(now);
}

}  // namespace plat
