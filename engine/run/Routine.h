#pragma once
// Cooperative routines on C++20 coroutines. A routine runs on the main thread
// up to its first wait when started, then resumes between frames.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct Time;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  float until = 0;     // game time at which a Seconds wait ends
  long fromFrame = 0;  // frame in which the wait began: never resumes in it
  std::function<bool()> done;  // what an Until wait waits for
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    const Time* time = nullptr;  // the clock of the scheduler that runs it, which its waits read
    const char* function;        // the routine's name, for reports
    std::exception_ptr failure;  // what it threw; it then ends
    // The default argument is taken where the coroutine begins, so it names the routine.
    explicit promise_type(const char* name = __builtin_FUNCTION()) : function(name) {}
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// co_await WaitForSeconds{t}: resumes at the first frame after game time has advanced by t.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame's routine slot.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitUntil{done}: resumes in the first frame's routine slot where
// done() holds (at once when it holds already). Unlike a loop over NextFrame it
// runs no game code in the frames between, which can then be shown unchanged.
struct WaitUntil {
  std::function<bool()> done;
  bool await_ready() const { return done(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await EndOfFrame{}: resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
