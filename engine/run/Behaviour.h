#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/run/Runtime.h"
#include "engine/run/Routine.h"
#include "engine/run/Scheduler.h"

namespace eng {

// Base of game behaviours: routines and timed calls that belong to this behaviour.
class Behaviour : public Component {
 public:
  void StartCoroutine(Routine r) { world().scheduler().Start(this, std::move(r)); }
  void StopAllCoroutines() { world().scheduler().StopAll(this); }
  // Runs `call` after `delay` seconds of game time if this behaviour still
  // exists then, so the call may capture `this`.
  void Invoke(std::function<void()> call, float delay) { world().scheduler().Invoke(this, std::move(call), delay); }
  Runtime& world() const { return Runtime::Of(*this); }
  // For a behaviour of which one copy lives across scenes (each scene brings
  // its own): the first copy is remembered in `first` and survives scene
  // loads; a later copy removes its own object and gets false.
  template <class T>
  bool SurviveAsFirstCopy(Ref<T>& first) {
    T* self = static_cast<T*>(this);
    if (first && first.get() != self) {
      world().Destroy(gameObject());
      return false;
    }
    first = self;
    world().DontDestroyOnLoad(gameObject());
    return true;
  }
};

}  // namespace eng
