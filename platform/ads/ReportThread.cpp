/*
 * Runs queued reports one at a time, in order, on its own thread. Fire adds them, Loop takes them,
 * and mutex_ guards the state they share with WaitIdle.
 */
#include "platform/ads/ReportThread.h"

namespace plat {

ReportThread::ReportThread() : thread_([this] { Loop(); }) {}

ReportThread::~ReportThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Loop returns only on an empty queue, so reports still waiting are run before the join ends.
  thread_.join();
}

void ReportThread::Fire(std::function<void()> report) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(report));
  }
  wake_.notify_one();
}

void ReportThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ReportThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    std::function<void()> report = std::move(queue_.front());
    queue_.pop_front();
    // Covers the report already taken off the queue, so WaitIdle keeps waiting while it runs
    // unlocked.
    busy_ = true;
    lock.unlock();
    report();
    report = nullptr;  // what it held goes here, off the lock
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace plat
