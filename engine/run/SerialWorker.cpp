#include "engine/run/SerialWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#ifdef MAKEOVER_NO_THREADS
#include <algorithm>
#include <cstdint>
#include <limits>
#endif

namespace eng {

#ifndef MAKEOVER_NO_THREADS

namespace {
using Clock = std::chrono::steady_clock;
}

struct SerialWorker::State {
  struct Piece {
    std::function<void()> work;
    Clock::time_point due;
  };
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Piece> queue;
  bool busy = false, stop = false;
  int hurry = 0;  // callers waiting for the queue to empty: delays no longer count

  bool Idle() const { return queue.empty() && !busy; }
  bool FrontDue() const { return stop || hurry > 0 || queue.front().due <= Clock::now(); }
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

void SerialWorker::Post(std::function<void()> work) { PostAfter(std::chrono::milliseconds(0), std::move(work)); }

void SerialWorker::PostAfter(std::chrono::milliseconds delay, std::function<void()> work) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stop) return;
    state_->queue.push_back({std::move(work), Clock::now() + delay});
  }
  state_->wake.notify_one();
}

void SerialWorker::WaitIdle() {
  std::unique_lock lock(state_->mutex);
  // Asked every frame by some: with nothing queued the worker sleeps on, unwoken.
  if (state_->Idle()) return;
  ++state_->hurry;
  state_->wake.notify_all();
  state_->idle.wait(lock, [this] { return state_->Idle(); });
  --state_->hurry;
}

bool SerialWorker::StopWithin(std::chrono::milliseconds limit) {
  if (!thread_.joinable()) return true;
  std::unique_lock lock(state_->mutex);
  ++state_->hurry;
  state_->wake.notify_all();
  bool idle = state_->idle.wait_for(lock, limit, [this] { return state_->Idle(); });
  --state_->hurry;
  state_->stop = true;
  std::deque<State::Piece> dropped;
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

void SerialWorker::RunQueued(double) {}

void SerialWorker::Loop(const std::shared_ptr<State>& state) {
  State& s = *state;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&s] { return s.stop || !s.queue.empty(); });
    if (s.queue.empty()) return;  // stopping, nothing left
    if (!s.FrontDue()) {
      s.wake.wait_until(lock, s.queue.front().due);
      continue;  // woken early by a stop or a waiter, or the piece is due: look again
    }
    std::function<void()> work = std::move(s.queue.front().work);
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

#else

// Only the main thread runs: the queues need no lock.
struct SerialWorker::State {
  struct Piece {
    uint64_t order;  // across workers, so RunQueued keeps the order the work came in
    std::function<void()> work;
  };
  std::deque<Piece> queue;
  bool stop = false;
};

namespace {
uint64_t gNextOrder = 0;
}  // namespace

std::vector<SerialWorker::State*>& SerialWorker::Queues() {
  static std::vector<State*> queues;
  return queues;
}

SerialWorker::SerialWorker() : state_(std::make_shared<State>()) { Queues().push_back(state_.get()); }

SerialWorker::~SerialWorker() {
  WaitIdle();
  std::erase(Queues(), state_.get());
}

void SerialWorker::Post(std::function<void()> work) {
  if (!state_->stop) state_->queue.push_back({gNextOrder++, std::move(work)});
}

// Nothing runs until the frame loop asks, so a delay has nothing to wait for.
void SerialWorker::PostAfter(std::chrono::milliseconds, std::function<void()> work) { Post(std::move(work)); }

void SerialWorker::WaitIdle() {
  while (!state_->queue.empty()) Loop(state_);
}

bool SerialWorker::StopWithin(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!state_->queue.empty() && std::chrono::steady_clock::now() < end) Loop(state_);
  state_->stop = true;
  state_->queue.clear();
  return true;  // nothing is left running: a piece runs whole or not at all
}

// One piece of the worker's work (its oldest), run here and now.
void SerialWorker::Loop(const std::shared_ptr<State>& state) {
  std::function<void()> work = std::move(state->queue.front().work);
  state->queue.pop_front();
  work();
}

void SerialWorker::RunQueued(double budgetMs) {
  using Clock = std::chrono::steady_clock;
  const bool endless = !(budgetMs < std::numeric_limits<double>::max());
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double, std::milli>(endless ? 0 : budgetMs));
  do {
    State* oldest = nullptr;
    for (State* s : Queues())
      if (!s->queue.empty() && (!oldest || s->queue.front().order < oldest->queue.front().order)) oldest = s;
    if (!oldest) return;
    std::function<void()> work = std::move(oldest->queue.front().work);
    oldest->queue.pop_front();
    work();
  } while (endless || Clock::now() < end);
}

#endif

}  // namespace eng
