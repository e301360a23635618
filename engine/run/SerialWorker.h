#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace eng {

// One thread of its own running the work handed to it, one piece at a time in
// the order it came (an ad network's reports, pictures written to the album,
// analytics batches, a download loop). It is the one way the game keeps a
// thread: none is ever left running unowned. A build without threads
// (MAKEOVER_NO_THREADS: the web page) has no thread per worker: the work
// waits for RunQueued, which the frame loop calls.
class SerialWorker {
 public:
  SerialWorker();
  ~SerialWorker();  // runs what is queued, then stops (unless StopWithin already stopped it)
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Work posted after a stop is dropped.
  void Post(std::function<void()> work);
  // Runs `work` no sooner than `delay` from now, so what comes meanwhile can
  // go with it (a batch), unless the worker is asked to finish first:
  // WaitIdle, StopWithin and the destructor run it at once.
  void PostAfter(std::chrono::milliseconds delay, std::function<void()> work);
  // Returns once everything handed in so far has run.
  void WaitIdle();
  // Runs what is queued for at most `limit`, then stops. False when a piece
  // was still running then: the thread is left to finish it alone (so the
  // work must own what it touches) and what had not started is dropped.
  bool StopWithin(std::chrono::milliseconds limit);

  // Without threads: runs the work queued on every worker, oldest first,
  // until `budgetMs` have gone by (at least one piece when any waits; an
  // infinite budget runs all). With threads the workers run on their own and
  // this does nothing.
  static void RunQueued(double budgetMs);

 private:
  struct State;  // shared with the thread, which may outlive the worker after StopWithin
  static void Loop(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
#ifndef MAKEOVER_NO_THREADS
  std::thread thread_;
#else
  static std::vector<State*>& Queues();  // every worker's, for RunQueued
#endif
};

}  // namespace eng
