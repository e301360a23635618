#include "platform/analytics/FileAnalytics.h"

#include <chrono>

namespace plat {

FileAnalytics::FileAnalytics(std::string path, uintmax_t capBytes)
    : file_(std::move(path), capBytes), thread_([this] { Loop(); }) {}

FileAnalytics::~FileAnalytics() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FileAnalytics::LogEvent(const std::string& name) {
  AnalyticsEvent e{name, UtcNow()};
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(e));
  // No wake-up: the thread collects a batch every so often.
}

void FileAnalytics::Flush() {
  std::unique_lock lock(mutex_);
  uint64_t ticket = ++flushAsked_;
  wake_.notify_all();
  written_.wait(lock, [&] { return flushDone_ >= ticket; });
}

void FileAnalytics::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait_for(lock, std::chrono::milliseconds(kBatchMilliseconds),
                   [this] { return stop_ || flushAsked_ > flushDone_; });
    std::deque<AnalyticsEvent> batch;
    batch.swap(queue_);
    uint64_t serving = flushAsked_;
    lock.unlock();
    if (!batch.empty()) file_.Append(batch);
    lock.lock();
    flushDone_ = serving;
    written_.notify_all();
    if (stop_ && queue_.empty()) return;
  }
}

}  // namespace plat
