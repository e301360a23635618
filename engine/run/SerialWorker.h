#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

// One thread of its own running the work handed to it, one piece at a time in
// the order it came (an ad network's reports, pictures written to the album).
class SerialWorker {
 public:
  SerialWorker();
  ~SerialWorker();  // runs what is queued, then stops
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void Post(std::function<void()> work);
  // Returns once everything handed in so far has run.
  void WaitIdle();

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace eng
