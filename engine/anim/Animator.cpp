#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/io/Log.h"

namespace eng {

namespace {
// Frame steps do not add up exactly; an event due at 0.5 s fires on the frame that reaches 0.5 s.
constexpr double kTimeSlack = 1e-5;
// A very short looping clip and a long frame must not spin: later passes are skipped.
constexpr int kMaxLoopsPerStep = 100;
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);
}

const AnimationClip* Animator::Clip() const {
  auto it = states.find(run_->state);
  return it == states.end() ? nullptr : &it->second;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  auto it = states.find(state);
  if (it == states.end()) {
    Log::Error(gameObject()->Path() + ": the animator has no state \"" + state + "\"");
    return;
  }
  Run& r = *run_;
  r.state = state;
  r.time = std::clamp(normalizedTime, 0.f, 1.f) * it->second.length;
  r.playing = true;
  r.fromStart = true;
  r.everPlayed = true;
  ++r.plays;
  for (const AnimTrack& t : it->second.tracks)
    if (!t.path.empty() && !gameObject()->FindChild(t.path))
      Log::Error(gameObject()->Path() + ": state \"" + state + "\": no child \"" + t.path + "\" to animate");
}

float Animator::normalizedTime() const {
  const AnimationClip* c = Clip();
  if (!c) return 0;
  return c->length > 0 ? static_cast<float>(run_->time / c->length) : 1.f;
}

void Animator::OnEnable() {
  if (!run_->everPlayed && !defaultState.empty()) Play(defaultState);
}

void Animator::Passed(const AnimationClip& c, double from, double to, bool inclusive,
                      std::vector<const AnimEvent*>& out) {
  double lo = inclusive ? from - kTimeSlack : from + kTimeSlack;
  for (const AnimEvent& e : c.events)
    if (e.time > lo && e.time <= to + kTimeSlack) out.push_back(&e);
}

void Animator::Animate(float dt) {
  Run& r = *run_;
  const AnimationClip* c = Clip();
  if (!r.playing || !c || !isActiveAndEnabled()) return;
  PictureChanges::Mark();
  std::vector<const AnimEvent*> due;
  double from = r.time;
  bool inclusive = r.fromStart;
  r.fromStart = false;
  r.time += dt;
  if (c->loop && c->length > 0) {
    // Each pass over the end fires the rest of this loop, then the next loop from 0.
    int pass = 0;
    while (r.time + kTimeSlack >= c->length && pass++ < kMaxLoopsPerStep) {
      Passed(*c, from, c->length, inclusive, due);
      r.time = std::max(0.0, r.time - c->length);
      from = 0;
      inclusive = true;
    }
    if (r.time >= c->length) r.time = std::fmod(r.time, static_cast<double>(c->length));
    Passed(*c, from, r.time, inclusive, due);
  } else {
    if (r.time + kTimeSlack >= c->length) {
      r.time = c->length;
      r.playing = false;
    }
    Passed(*c, from, r.time, inclusive, due);
  }
  for (const AnimTrack& t : c->tracks)
    if (GameObject* o = t.path.empty() ? gameObject() : gameObject()->FindChild(t.path))
      t.Apply(o, static_cast<float>(r.time));
  Fire(due);
}

void Animator::Fire(const std::vector<const AnimEvent*>& due) {
  // Copies: a handler may play another state or disable this animator.
  std::vector<AnimEvent> events;
  for (const AnimEvent* e : due) events.push_back(*e);
  unsigned plays = run_->plays;
  for (const AnimEvent& e : events) {
    if (gameObject()->SendMessage(e.handler, e.arg) == 0)
      Log::Error(gameObject()->Path() + ": no component takes the animation event \"" + e.handler + "\"");
    if (run_->plays != plays || !isActiveAndEnabled()) return;
  }
}

}  // namespace eng

