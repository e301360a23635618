#include "engine/run/SerialWorker.h"

#ifdef MAKEOVER_NO_THREADS
#include <chrono>
#include <limits>
#include <vector>
#endif

namespace eng {

namespace {
uint64_t NextOrder() {
  static std::atomic<uint64_t> order{0};
  return order++;
}
}  // namespace

void SerialWorker::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({NextOrder(), std::move(work)});
  }
  wake_.notify_one();
}

#ifndef MAKEOVER_NO_THREADS

SerialWorker::SerialWorker() : thread_([this] { Loop(); }) {}

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SerialWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SerialWorker::RunQueued(double) {}

void SerialWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    std::function<void()> work = std::move(queue_.front().work);
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    work();
    work = nullptr;  // what it held goes here, off the lock
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

#else

// Only the main thread runs: no locking beyond the members' own, which cost nothing here.
namespace {
std::vector<SerialWorker*>& Workers() {
  static std::vector<SerialWorker*> workers;
  return workers;
}
}  // namespace

SerialWorker::SerialWorker() { Workers().push_back(this); }

SerialWorker::~SerialWorker() {
  WaitIdle();
  std::erase(Workers(), this);
}

void SerialWorker::WaitIdle() {
  while (!queue_.empty()) Loop();
}

// One piece of this worker's work (the oldest), run here and now.
void SerialWorker::Loop() {
  std::function<void()> work = std::move(queue_.front().work);
  queue_.pop_front();
  work();
}

void SerialWorker::RunQueued(double budgetMs) {
  using Clock = std::chrono::steady_clock;
  const bool endless = !(budgetMs < std::numeric_limits<double>::max());
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double, std::milli>(endless ? 0 : budgetMs));
  do {
    SerialWorker* oldest = nullptr;
    for (SerialWorker* w : Workers())
      if (!w->queue_.empty() && (!oldest || w->queue_.front().order < oldest->queue_.front().order)) oldest = w;
    if (!oldest) return;
    oldest->Loop();
  } while (endless || Clock::now() < end);
}

#endif

}  // namespace eng
