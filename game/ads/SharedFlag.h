#pragma once
#include <atomic>

namespace game {

// A flag read from other threads that still copies and assigns like a plain
// bool, so it can sit among class-level values that are reset as a whole.
class SharedFlag {
 public:
  SharedFlag(bool on = false) : on_(on) {}  // NOLINT: stands for a bool
  SharedFlag(const SharedFlag& other) : on_(other.on_.load()) {}
  SharedFlag& operator=(const SharedFlag& other) {
    on_ = other.on_.load();
    return *this;
  }
  SharedFlag& operator=(bool on) {
    on_ = on;
    return *this;
  }
  operator bool() const { return on_; }  // NOLINT: reads as the bool it stands for

 private:
  std::atomic<bool> on_;
};

}  // namespace game
