#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// A sprite that blinks: invisible for EyesOn_TimeDelay, visible for
// EyesOff_TimeDelay, for as long as its object is active. Over a face it is
// the closed lids: the eyes stay open for a while, then blink.
class BlinkEffectSprite : public eng::Behaviour {
 public:
  float EyesOn_TimeDelay = 3.f;
  float EyesOff_TimeDelay = 0.15f;

  void OnEnable() override { StartCoroutine(Blink()); }
  eng::Routine Blink();

  static void Describe(eng::TypeBuilder<BlinkEffectSprite>& t);

 private:
  void SetAlpha(float a);
};

}  // namespace game
