#pragma once
#include <chrono>

namespace app {

// Holds a scripted window run to the wall clock: each fixed step ends no
// earlier than its due time, as a player's window does. After a stall longer
// than a few steps the lost time is let go (the game slows) rather than run
// through in a burst.
class RealTimePace {
 public:
  explicit RealTimePace(float stepSeconds);
  // Waits until the step just run is due, then counts the next one.
  void WaitForStep();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration length_;
  Clock::time_point due_;
  bool started_ = false;
};

}  // namespace app
