#pragma once
#include <atomic>
#include <cstdint>

namespace eng {

// A count of what may have changed the picture. The render system builds a
// frame anew only when it moved since the last frame drawn, and otherwise
// shows that frame again: a screen where nothing moves costs next to nothing.
// So everything that may write what is drawn marks it: the hierarchy (objects
// made, destroyed, (de)activated, reparented; components added, removed,
// enabled), transforms set through their functions, tweens, animation, scene
// loads, and every piece of game code the frame runs (input, updates,
// routines, timed calls, handlers, answers posted to the main thread).
// Engine components that write drawn fields in their own per-frame hooks mark
// only when a value really changes (ChangeField).
class PictureChanges {
 public:
  static void Mark() { count_.fetch_add(1, std::memory_order_relaxed); }
  static uint64_t count() { return count_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<uint64_t> count_{0};
};

// Sets a drawn field, marking a change only when the value differs.
template <class T, class U>
void ChangeField(T& field, const U& value) {
  if (field == value) return;
  field = value;
  PictureChanges::Mark();
}

}  // namespace eng
