/*
 * Passes animation events on to the spa controller, so that a clip playing on another object can
 * still reach it. Each public method has the same name as the ASMR method it forwards to, and all
 * go through Relay, which finds the controller in ASMR::instance. No state is kept here. The set
 * covers what happens during the clips of tools 2, 3 and 6; tool 1 is moved by a tween that calls
 * the controller itself.
 */
#include "game/spa/CurrentAnimationCompleted.h"

#include "game/spa/ASMR.h"

namespace game {

// Takes a pointer to a member function without parameters, so one null check serves every
// forwarder. An event that arrives while no controller is set is dropped without effect.
void CurrentAnimationCompleted::Relay(void (ASMR::*handler)()) {
  if (ASMR::instance) (ASMR::instance.get()->*handler)();
}

// The number is the spot, so each clip has to call the handler for the spot it was started on.
void CurrentAnimationCompleted::SetActiveTrue_PimpleExtract1() { Relay(&ASMR::SetActiveTrue_PimpleExtract1); }
void CurrentAnimationCompleted::SetActiveTrue_PimpleExtract2() { Relay(&ASMR::SetActiveTrue_PimpleExtract2); }
void CurrentAnimationCompleted::SetActiveTrue_PimpleExtract3() { Relay(&ASMR::SetActiveTrue_PimpleExtract3); }
// These end a tool 2 clip by switching the animator off, which AnimatedToolHit turns on again for
// the next spot.
void CurrentAnimationCompleted::Animate_PimpleExtract1() { Relay(&ASMR::Animate_PimpleExtract1); }
void CurrentAnimationCompleted::Animate_PimpleExtract2() { Relay(&ASMR::Animate_PimpleExtract2); }
void CurrentAnimationCompleted::Animate_PimpleExtract3() { Relay(&ASMR::Animate_PimpleExtract3); }
// Hides the cap of the cream tool; the foundation tool has its own version below.
void CurrentAnimationCompleted::CreamCap_AnimationCompleted() { Relay(&ASMR::CreamCap_AnimationCompleted); }
void CurrentAnimationCompleted::SetEnabledFalse_CreamToolAnimator() { Relay(&ASMR::SetEnabledFalse_CreamToolAnimator); }
// Lets the cream appear at the moment the clip chooses, not at the moment of the hit.
void CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple1() { Relay(&ASMR::SetActiveTrue_CreamOnPimple1); }
void CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple2() { Relay(&ASMR::SetActiveTrue_CreamOnPimple2); }
void CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple3() { Relay(&ASMR::SetActiveTrue_CreamOnPimple3); }
void CurrentAnimationCompleted::FoundationCap_AnimationCompleted() { Relay(&ASMR::FoundationCap_AnimationCompleted); }
void CurrentAnimationCompleted::SetEnabledFalse_FoundationToolAnimator() { Relay(&ASMR::SetEnabledFalse_FoundationToolAnimator); }
// Each of these shows the foundation and hides the pimple on its spot.
void CurrentAnimationCompleted::SetActiveTrue_FoundationBase1() { Relay(&ASMR::SetActiveTrue_FoundationBase1); }
void CurrentAnimationCompleted::SetActiveTrue_FoundationBase2() { Relay(&ASMR::SetActiveTrue_FoundationBase2); }
void CurrentAnimationCompleted::SetActiveTrue_FoundationBase3() { Relay(&ASMR::SetActiveTrue_FoundationBase3); }

void CurrentAnimationCompleted::Describe(eng::TypeBuilder<CurrentAnimationCompleted>& t) {
  // Registers the forwarders under the same names as in ASMR::Describe, so an event text works on
  // either object. A new animation event needs a method here, its registration and the matching
  // ASMR method.
  t.Handler("SetActiveTrue_PimpleExtract1", &CurrentAnimationCompleted::SetActiveTrue_PimpleExtract1);
  t.Handler("SetActiveTrue_PimpleExtract2", &CurrentAnimationCompleted::SetActiveTrue_PimpleExtract2);
  t.Handler("SetActiveTrue_PimpleExtract3", &CurrentAnimationCompleted::SetActiveTrue_PimpleExtract3);
  t.Handler("Animate_PimpleExtract1", &CurrentAnimationCompleted::Animate_PimpleExtract1);
  t.Handler("Animate_PimpleExtract2", &CurrentAnimationCompleted::Animate_PimpleExtract2);
  t.Handler("Animate_PimpleExtract3", &CurrentAnimationCompleted::Animate_PimpleExtract3);
  t.Handler("CreamCap_AnimationCompleted", &CurrentAnimationCompleted::CreamCap_AnimationCompleted);
  t.Handler("SetEnabledFalse_CreamToolAnimator", &CurrentAnimationCompleted::SetEnabledFalse_CreamToolAnimator);
  t.Handler("SetActiveTrue_CreamOnPimple1", &CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple1);
  t.Handler("SetActiveTrue_CreamOnPimple2", &CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple2);
  t.Handler("SetActiveTrue_CreamOnPimple3", &CurrentAnimationCompleted::SetActiveTrue_CreamOnPimple3);
  t.Handler("FoundationCap_AnimationCompleted", &CurrentAnimationCompleted::FoundationCap_AnimationCompleted);
  t.Handler("SetEnabledFalse_FoundationToolAnimator", &CurrentAnimationCompleted::SetEnabledFalse_FoundationToolAnimator);
  t.Handler("SetActiveTrue_FoundationBase1", &CurrentAnimationCompleted::SetActiveTrue_FoundationBase1);
  t.Handler("SetActiveTrue_FoundationBase2", &CurrentAnimationCompleted::SetActiveTrue_FoundationBase2);
  t.Handler("SetActiveTrue_FoundationBase3", &CurrentAnimationCompleted::SetActiveTrue_FoundationBase3);
}

}  // namespace game
