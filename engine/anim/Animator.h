#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Fresh.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Plays named clips on its object and its children and raises their events by
// handler name on its own object. A disabled animator is frozen where it is.
class Animator : public Component {
 public:
  AnimatorStates states;
  std::string defaultState;  // played the first time the animator is enabled, if set

  // Plays `state` from `normalizedTime` (0..1 of its length). There is one
  // layer; `layer` -1 means whichever holds the state. On a disabled animator
  // the state is set and runs once the animator is enabled.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  const std::string& currentState() const { return run_->state; }
  float normalizedTime() const;
  bool IsPlaying() const { return run_->playing; }

  void OnEnable() override;
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }
  static void Describe(TypeBuilder<Animator>& t);

 private:
  struct Run {
    std::string state;
    double time = 0;
    bool playing = false;
    bool fromStart = false;  // the next step also fires events at the start time itself
    bool everPlayed = false;
    unsigned plays = 0;      // counts Play calls, so an event handler that plays another state ends this step
  };
  const AnimationClip* Clip() const;
  // Appends the events in (from, to], or [from, to] when `inclusive`.
  static void Passed(const AnimationClip& c, double from, double to, bool inclusive,
                     std::vector<const AnimEvent*>& out);
  void Fire(const std::vector<const AnimEvent*>& due);
  Fresh<Run> run_;
};

}  // namespace eng
