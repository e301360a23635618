#pragma once
#include "engine/run/Behaviour.h"

namespace game {

class ASMR;

// Sits on the spa's animated tools and caps: each animation event is handed,
// unchanged, to the controller's handler of the same name.
class CurrentAnimationCompleted : public eng::Behaviour {
 public:
  void SetActiveTrue_PimpleExtract1();
  void SetActiveTrue_PimpleExtract2();
  void SetActiveTrue_PimpleExtract3();
  void Animate_PimpleExtract1();
  void Animate_PimpleExtract2();
  void Animate_PimpleExtract3();
  void CreamCap_AnimationCompleted();
  void SetEnabledFalse_CreamToolAnimator();
  void SetActiveTrue_CreamOnPimple1();
  void SetActiveTrue_CreamOnPimple2();
  void SetActiveTrue_CreamOnPimple3();
  void FoundationCap_AnimationCompleted();
  void SetEnabledFalse_FoundationToolAnimator();
  void SetActiveTrue_FoundationBase1();
  void SetActiveTrue_FoundationBase2();
  void SetActiveTrue_FoundationBase3();

  static void Describe(eng::TypeBuilder<CurrentAnimationCompleted>& t);

 private:
  static void Relay(void (ASMR::*handler)());
};

}  // namespace game
