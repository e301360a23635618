/*
 * Moves a due time on by one step length per call and sleeps until it; counting from the last due
 * time keeps small delays from adding up.
 */
#include "app/RealTimePace.h"

#include <thread>

namespace app {

namespace {
// At 60 steps a second, about 100 ms.
constexpr int kMostBehind = 6;  // steps
}

RealTimePace::RealTimePace(float stepSeconds)
    : length_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stepSeconds))) {}

void RealTimePace::WaitForStep() {
  auto now = Clock::now();
  if (!started_) {
    started_ = true;
    due_ = now;
  }
  due_ += length_;
  if (now < due_) std::this_thread::sleep_until(due_);
  else if (now - due_ > kMostBehind * length_) due_ = now;
}

}  // namespace app
