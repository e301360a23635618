#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace eng {

// One thread of its own running the work handed to it, one piece at a time in
// the order it came (an ad network's reports, pictures written to the album).
class SerialWorker {
 public:
  SerialWorker();
  ~SerialWorker();  // runs what is queued, then stops (unless StopWithin already stopped it)
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Work posted after a stop is dropped.
  void Post(std::function<void()> work);
  // Returns once everything handed in so far has run.
  void WaitIdle();
  // Runs what is queued for at most `limit`, then stops. False when a piece
  // was still running then: the thread is left to finish it alone (so the
  // work must own what it touches) and what had not started is dropped.
  bool StopWithin(std::chrono::milliseconds limit);

 private:
  struct State;  // shared with the thread, which may outlive the worker after StopWithin
  static void Loop(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace eng
