/*
 * Steps coroutines and delayed calls on the frame clock. An await only records in the promise what
 * it waits for and the frame it began; RunDue and RunEndOfFrame later read that record and
 * continue the routine through Resume. Cancelling merely marks entries dead, and Compact frees
 * them once no routine is running, so indexes into the list hold while a routine runs game code.
 */
#include "engine/run/Scheduler.h"

#include "engine/core/PictureChanges.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/run/Time.h"

namespace eng {

// A 0.5 second wait begun at time 2.0 in frame 10 gets until 2.5; RunDue passes it over in frame
// 10 and resumes it in the first later frame whose time is at least 2.5.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  const Time& t = *h.promise().time;
  h.promise().wait = {WaitKind::Seconds, t.time + seconds, t.frameCount, {}};
}
void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {WaitKind::NextFrame, 0, h.promise().time->frameCount, {}};
}
void WaitUntil::await_suspend(Routine::Handle h) {
  h.promise().wait = {WaitKind::Until, 0, h.promise().time->frameCount, std::move(done)};
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {WaitKind::EndOfFrame, 0, h.promise().time->frameCount, {}};
}

Scheduler::Scheduler(Time& time, DestroyNotice& destroyed, StopNotice& stopped) : time_(time) {
  destroyed_ = destroyed.Subscribe([this](const Destruction& d) {
    if (!d.component) return;
    StopAll(d.component);
    CancelInvoke(d.component);
  });
  // A stop ends routines only; timed calls stay pending, unlike on destruction.
  stopped_ = stopped.Subscribe([this](Component* c) { StopAll(c); });
}

Scheduler::~Scheduler() {
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
}

void Scheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  // Set before the first resume, because the awaits read the clock through the promise.
  h.promise().time = &time_;
  routines_.push_back({owner, h});
  Resume(routines_.size() - 1);
  Compact();
}

void Scheduler::Resume(size_t i) {
  Routine::Handle h = routines_[i].handle;
  h.promise().wait = {};
  PictureChanges::Mark();  // game code: it may change anything
  ++depth_;
  h.resume();
  --depth_;
  if (h.promise().failure) ReportFailure(routines_[i]);
  if (h.done()) routines_[i].dead = true;  // index still valid: entries only move in Compact
}

void Scheduler::ReportFailure(const Entry& e) {
  std::string what = DescribeFailure(e.handle.promise().failure);
  Component* owner = e.owner.get();
  std::string who = owner ? owner->gameObject()->Path() + ": " + (owner->type() ? owner->type()->name : "?") : "?";
  Log::Error(who + ": routine " + e.handle.promise().function + " threw " + what + "; it ends there");
}

void Scheduler::RunCall(Component& owner, const std::function<void()>& run) {
  PictureChanges::Mark();
  try {
    run();
  } catch (...) {
    ReportThrown(owner, "timed call");
  }
}

// A routine may stop its own owner: it is only marked here and runs on to its next wait, and a
// Compact made after that destroys its frame.
void Scheduler::StopAll(Component* owner) {
  for (auto& e : routines_)
    if (e.owner.id() == owner->handle()) e.dead = true;
  Compact();
}

void Scheduler::Compact() {
  if (depth_ > 0) return;  // a routine is running: its frame must not be freed under it
  for (auto& e : routines_)
    if (e.dead && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  std::erase_if(routines_, [](const Entry& e) { return e.dead; });
  std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

void Scheduler::Invoke(Component* owner, std::function<void()> call, float delay) {
  calls_.push_back({owner, std::move(call), time_.time + delay, time_.frameCount});
}

void Scheduler::CancelInvoke(Component* owner) {
  for (auto& c : calls_)
    if (c.owner.id() == owner->handle()) c.dead = true;
  Compact();
}

bool Scheduler::IsInvoking(const Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner.id() == owner->handle() && !c.dead; });
}

void Scheduler::RunDue() {
  // Counted up front: routines started meanwhile have already run to their first wait.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = routines_[i];
    if (e.dead) continue;
    const WaitState& w = e.handle.promise().wait;
    Component* owner = e.owner.get();
    if (!owner) {
      e.dead = true;
      continue;
    }
    // A disabled owner holds its routine back but not the clock, so a wait that ran out meanwhile
    // ends once the owner is enabled again.
    if (w.fromFrame >= time_.frameCount || !owner->isActiveAndEnabled()) continue;
    bool due = (w.kind == WaitKind::NextFrame) || (w.kind == WaitKind::Seconds && time_.time >= w.until) ||
               (w.kind == WaitKind::Until && w.done());
    if (due) Resume(i);
  }
  size_t m = calls_.size();
  for (size_t i = 0; i < m; ++i) {
    if (calls_[i].dead || calls_[i].fromFrame >= time_.frameCount || time_.time < calls_[i].due) continue;
    Component* owner = calls_[i].owner.get();
    if (!owner) calls_[i].dead = true;
    if (!owner || owner->gameObject()->destroyed()) continue;
    calls_[i].dead = true;
    // Moved out first: the call may Invoke again, and growing calls_ would move the function while
    // it runs.
    if (!owner->removed()) RunCall(*owner, std::function<void()>(std::move(calls_[i].run)));
  }
  Compact();
}

// The owner's enabled state is not checked here. A routine that awaits the end of frame again is
// already behind the loop index, so it resumes once per pass.
void Scheduler::RunEndOfFrame() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i)
    if (!routines_[i].dead && routines_[i].handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(i);
  Compact();
}

}  // namespace eng
