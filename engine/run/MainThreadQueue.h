#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PictureChanges.h"

namespace eng {

// Work finished elsewhere (an ad report, a download, a gallery pick, a picture
// saved on a worker thread) reaches the game only through this queue, drained
// on the main thread at one fixed point of the frame, right after input. No
// behaviour is ever called off the main thread.
class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  // Any thread: `fn(target)` runs at the drain only if `target` still lives
  // then; an answer for a destroyed object is dropped.
  template <class T, class Fn>
  void PostTo(Ref<T> target, Fn fn) {
    Post([target, fn = std::move(fn)]() mutable {
      if (T* t = target.get()) fn(*t);
    });
  }
  // Any thread: an answer from outside the game (an ad network's report, a
  // finished download) that the play-script line `command` gives in a replay.
  // It runs at a drain as a Post does; while a session is recorded, the
  // recorder takes it there instead, writes `command` and gives it a frame
  // of its own.
  void PostAnswer(std::string command, std::function<void()> fn) {
    Post([this, command = std::move(command), fn = std::move(fn)]() mutable {
      if (answers_) answers_(std::move(command), std::move(fn));
      else fn();
    });
  }
  using AnswerRecorder = std::function<void(std::string command, std::function<void()> fn)>;
  // Main thread: where answers go while a session is recorded (empty: straight on).
  void RecordAnswersWith(AnswerRecorder recorder) { answers_ = std::move(recorder); }

  // Main thread: runs what was posted before the call; work posted while
  // draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(mutex_);
      due.swap(queue_);
    }
    if (!due.empty()) PictureChanges::Mark();  // answers for game code
    for (auto& fn : due) fn();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  AnswerRecorder answers_;  // main thread only
};

}  // namespace eng
