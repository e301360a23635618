#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

// One thread of its own running the work handed to it, one piece at a time in
// the order it came (an ad network's reports, pictures written to the album).
// A build without threads (MAKEOVER_NO_THREADS: the web page) has no thread
// per worker: the work waits for RunQueued, which the frame loop calls.
class SerialWorker {
 public:
  SerialWorker();
  ~SerialWorker();  // runs what is queued, then stops
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void Post(std::function<void()> work);
  // Returns once everything handed in so far has run.
  void WaitIdle();

  // Without threads: runs the work queued on every worker, oldest first,
  // until `budgetMs` have gone by (at least one piece when any waits;
  // an infinite budget runs all). With
  // threads the workers run on their own and this does nothing.
  static void RunQueued(double budgetMs);

 private:
  struct Piece {
    uint64_t order;  // across workers, so RunQueued keeps the order the work came in
    std::function<void()> work;
  };
  void Loop();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Piece> queue_;
#ifndef MAKEOVER_NO_THREADS
  bool busy_ = false, stop_ = false;
  std::thread thread_;
#endif
};

}  // namespace eng
