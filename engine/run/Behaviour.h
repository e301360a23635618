#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/run/Routine.h"
#include "engine/run/Scheduler.h"

namespace eng {

// Base of game behaviours: routines and timed calls that belong to this behaviour.
class Behaviour : public Component {
 public:
  void StartCoroutine(Routine r) { world().scheduler().Start(this, std::move(r)); }
  void StopAllCoroutines() { world().scheduler().StopAll(this); }
  // Calls this behaviour's handler `name` after `delay` seconds of game time.
  void Invoke(const std::string& name, float delay) { world().scheduler().Invoke(this, name, delay); }
  World& world() const { return gameObject()->world(); }
  template <class T>
  T* GetComponent() const {
    return gameObject()->GetComponent<T>();
  }
};

}  // namespace eng
