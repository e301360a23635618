#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
class GameObject;

// What is going away: a component (its object still stands), or a whole object
// (component is null; its components were announced just before).
struct Destruction {
  GameObject* object = nullptr;
  Component* component = nullptr;
};

// Where services hear of a change to the objects: a service subscribes once
// and keeps the subscription for its lifetime.
template <class Event>
class Notice {
 public:
  using Listener = std::function<void(const Event&)>;

  // Unsubscribes when dropped.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;
    ~Subscription() {
      if (auto list = list_.lock()) (*list)[slot_] = nullptr;
    }

   private:
    friend class Notice;
    std::weak_ptr<std::vector<Listener>> list_;
    size_t slot_ = 0;
  };

  [[nodiscard]] Subscription Subscribe(Listener l) {
    listeners_->push_back(std::move(l));
    Subscription s;
    s.list_ = listeners_;
    s.slot_ = listeners_->size() - 1;
    return s;
  }
  void Notify(const Event& d) const {
    for (size_t i = 0; i < listeners_->size(); ++i)
      if ((*listeners_)[i]) (*listeners_)[i](d);
  }

 private:
  std::shared_ptr<std::vector<Listener>> listeners_ = std::make_shared<std::vector<Listener>>();
};

// The one place services hear that something is destroyed, just before it is freed.
using DestroyNotice = Notice<Destruction>;
// Where the runtime hears that a component stops (disabled, or its object
// deactivated): its routines and timed calls end with it.
using StopNotice = Notice<Component*>;

}  // namespace eng
