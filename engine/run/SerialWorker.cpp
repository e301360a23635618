#include "engine/run/SerialWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace eng {

struct SerialWorker::State {
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void()>> queue;
  bool busy = false, stop = false;
};

SerialWorker::SerialWorker() : state_(std::make_shared<State>()), thread_([s = state_] { Loop(s); }) {}

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->wake.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SerialWorker::Post(std::function<void()> work) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stop) return;
    state_->queue.push_back(std::move(work));
  }
  state_->wake.notify_one();
}

void SerialWorker::WaitIdle() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->busy; });
}

bool SerialWorker::StopWithin(std::chrono::milliseconds limit) {
  if (!thread_.joinable()) return true;
  std::unique_lock lock(state_->mutex);
  bool idle = state_->idle.wait_for(lock, limit, [this] { return state_->queue.empty() && !state_->busy; });
  state_->stop = true;
  std::deque<std::function<void()>> dropped;
  dropped.swap(state_->queue);
  lock.unlock();
  state_->wake.notify_all();
  dropped.clear();  // what they hold goes here, off the lock
  if (idle) {
    thread_.join();
  } else {
    thread_.detach();
  }
  return idle;
}

void SerialWorker::Loop(const std::shared_ptr<State>& state) {
  State& s = *state;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&s] { return s.stop || !s.queue.empty(); });
    if (s.queue.empty()) return;  // stopping, nothing left
    std::function<void()> work = std::move(s.queue.front());
    s.queue.pop_front();
    s.busy = true;
    lock.unlock();
    work();
    work = nullptr;  // what it held goes here, off the lock
    lock.lock();
    s.busy = false;
    if (s.queue.empty()) s.idle.notify_all();
  }
}

}  // namespace eng
