#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

// The ad network's own thread: every report is fired from here, as a phone's
// ad library does, never from the game's main thread.
class ReportThread {
 public:
  ReportThread();
  ~ReportThread();  // fires what is queued, then stops
  ReportThread(const ReportThread&) = delete;
  ReportThread& operator=(const ReportThread&) = delete;

  void Fire(std::function<void()> report);
  // Returns once everything handed in so far has been fired, so the reports of
  // a frame reach the main-thread queue before that frame drains it.
  void WaitIdle();

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace plat
