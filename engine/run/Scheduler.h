#pragma once
#include <functional>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/DestroyNotice.h"
#include "engine/core/Handle.h"
#include "engine/run/Routine.h"

namespace eng {

class Component;
struct Time;

// Owns the running routines and the timed calls of every behaviour.
class Scheduler {
 public:
  // Ends the routines and timed calls of every behaviour reported destroyed,
  // and the routines of every one reported stopped.
  Scheduler(Time& time, DestroyNotice& destroyed, StopNotice& stopped);
  ~Scheduler();

  // Runs the routine to its first wait; it then belongs to `owner`.
  void Start(Component* owner, Routine routine);
  void StopAll(Component* owner);
  // Runs `call` after `delay` seconds of game time, unless `owner` is
  // destroyed first; a call may capture its owner.
  void Invoke(Component* owner, std::function<void()> call, float delay);
  void CancelInvoke(Component* owner);
  bool IsInvoking(const Component* owner) const;

  void RunDue();         // the frame's routine slot
  void RunEndOfFrame();  // after drawing
  size_t running() const { return routines_.size(); }

 private:
  struct Entry {
    Ref<Component> owner;
    Routine::Handle handle;
    bool dead = false;
  };
  struct Call {
    Ref<Component> owner;
    std::function<void()> run;
    float due;
    long fromFrame;
    bool dead = false;
  };
  void Resume(size_t i);
  void ReportFailure(const Entry& e);
  void RunCall(Component& owner, const std::function<void()>& run);
  void Compact();
  Time& time_;
  DestroyNotice::Subscription destroyed_;
  StopNotice::Subscription stopped_;
  std::vector<Entry> routines_;
  std::vector<Call> calls_;
  int depth_ = 0;
};

}  // namespace eng
