#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/run/SerialWorker.h"

namespace eng {

// Independent pieces of work (pictures to rasterise) run side by side on a
// few workers. The caller waits for each piece as it needs its result, and
// runs a piece itself when no worker has taken it yet, so the first results
// are used while the rest are still being made. Without threads every piece
// runs on the caller's thread when it is waited for.
class SideBySide {
 public:
  // At most `workers` threads, started with the first batch.
  explicit SideBySide(int workers) : wanted_(workers) {}
  ~SideBySide();  // pieces not yet taken are dropped; the running ones finish
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  // Starts a batch, taken in the order given. Pieces of the batch before that
  // no one has taken are dropped, so each piece must own what it touches.
  void Start(std::vector<std::function<void()>> pieces);
  // Returns once piece `i` of the current batch has run (here, if no worker had taken it).
  void Wait(size_t i);
  // A piece of the current batch that has run and was not waited for or
  // collected before: the first to finish, or one run here when none has yet.
  // kNone once every piece is.
  static constexpr size_t kNone = size_t(-1);
  size_t Collect();

  // Threads for a machine of this many cores: one core stays the caller's.
  static int WorkersFor(unsigned cores);

 private:
  struct Batch;
  std::shared_ptr<Batch> batch_;
  int wanted_;
  std::vector<std::unique_ptr<SerialWorker>> workers_;
};

}  // namespace eng
