/*
 * Shares a batch of work between worker threads and the caller. A piece is marked Running under
 * the batch mutex by whoever takes it, so none runs twice. Start posts one Drain per worker it
 * needs, while Wait and Collect take pieces from the same table. Workers hold the batch by
 * shared_ptr, so a replaced batch lives until its last Drain is gone.
 */
#include "engine/run/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/core/Threads.h"

namespace eng {

namespace {
constexpr int kMostWorkers = 7;
}

struct SideBySide::Batch {
  enum class State : unsigned char { Waiting, Running, Done };
  std::vector<std::function<void()>> pieces;
  std::vector<State> states;
  std::vector<bool> collected;
  std::mutex mutex;
  std::condition_variable done;
  size_t next = 0;  // pieces before it have been taken

  explicit Batch(std::vector<std::function<void()>> p)
      : pieces(std::move(p)), states(pieces.size(), State::Waiting), collected(pieces.size(), false) {}

  // Runs piece i, already marked as running by the caller, then tells the waiters.
  void Run(size_t i, std::unique_lock<std::mutex>& lock) {
    std::function<void()> piece = std::move(pieces[i]);
    lock.unlock();
    piece();
    piece = nullptr;  // what it held goes here, off the lock
    lock.lock();
    states[i] = State::Done;
    done.notify_all();
  }
  // A worker's share: the next piece no one has taken, until none is left.
  void Drain() {
    std::unique_lock lock(mutex);
    for (;;) {
      while (next < states.size() && states[next] != State::Waiting) ++next;
      if (next == states.size()) return;
      states[next] = State::Running;
      Run(next, lock);
    }
  }
  // Marks untaken pieces Done without running them, so a Drain still queued or under way finds
  // nothing more to take.
  void Drop() {
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i] == State::Waiting) states[i] = State::Done, pieces[i] = nullptr;
  }
};

SideBySide::~SideBySide() {
  if (batch_) batch_->Drop();
}

// 1 core gives 0 workers, 4 give 3 and 16 give 7; a count of 0 also gives 0.
int SideBySide::WorkersFor(unsigned cores) { return std::clamp(int(cores) - 1, 0, kMostWorkers); }

void SideBySide::Start(std::vector<std::function<void()>> pieces) {
  if (batch_) batch_->Drop();
  batch_ = std::make_shared<Batch>(std::move(pieces));
  // Every piece stays Waiting, for Wait or Collect to run.
  if constexpr (!kHasThreads) return;
  int needed = std::min(wanted_, int(batch_->pieces.size()));
  while (int(workers_.size()) < needed) workers_.push_back(std::make_unique<SerialWorker>());
  for (int i = 0; i < needed; ++i) workers_[size_t(i)]->Post([b = batch_] { b->Drain(); });
}

void SideBySide::Wait(size_t i) {
  if (!batch_ || i >= batch_->states.size()) return;
  Batch& b = *batch_;
  std::unique_lock lock(b.mutex);
  b.collected[i] = true;
  if (b.states[i] == Batch::State::Waiting) {
    b.states[i] = Batch::State::Running;
    b.Run(i, lock);
    return;
  }
  b.done.wait(lock, [&] { return b.states[i] == Batch::State::Done; });
}

// With piece 0 running, 1 done and 2 waiting, this returns 1, then runs and returns 2, then sleeps
// until 0 is done. Among finished pieces the lowest index goes first, whichever finished earlier.
size_t SideBySide::Collect() {
  if (!batch_) return kNone;
  Batch& b = *batch_;
  std::unique_lock lock(b.mutex);
  for (;;) {
    size_t waiting = kNone;
    bool running = false;
    for (size_t i = 0; i < b.states.size(); ++i) {
      if (b.collected[i]) continue;
      if (b.states[i] == Batch::State::Done) {
        b.collected[i] = true;
        return i;
      }
      if (b.states[i] == Batch::State::Waiting && waiting == kNone) waiting = i;
      running |= b.states[i] == Batch::State::Running;
    }
    if (waiting != kNone) {
      b.states[waiting] = Batch::State::Running;
      b.collected[waiting] = true;
      b.Run(waiting, lock);
      return waiting;
    }
    if (!running) return kNone;
    // The lock is held from the scan to this wait, so no finish is missed; any wake-up just scans
    // again.
    b.done.wait(lock);
  }
}

}  // namespace eng
