#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace game {

// A slot's retry hook: the load operations to run again after a tier fails.
template <class T>
class RetryHook {
 public:
  using Load = void (T::*)();
  void Append(T* target, Load load) { entries_.push_back({eng::Ref<T>(target), load}); }
  // Removes one matching entry; none there, nothing happens.
  void Remove(T* target, Load load) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
      return e.target.id() == eng::Ref<T>(target).id() && e.load == load;
    });
    if (it != entries_.end()) entries_.erase(it);
  }
  // Runs the entries there now, in order; what they append waits for the next run.
  void Run() {
    std::vector<Entry> now = entries_;
    for (Entry& e : now)
      if (T* t = e.target.get()) (t->*e.load)();
  }
  size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    eng::Ref<T> target;
    Load load;
  };
  std::vector<Entry> entries_;
};

}  // namespace game
