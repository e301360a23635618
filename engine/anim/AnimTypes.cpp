/*
 * Adds the animation components to the shared type registry, with ParticleSystem entered as a kind
 * of Renderer.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAnimation.h"

namespace eng {

void RegisterAnimTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<TweenAnimation>("TweenAnimation");
  r.Register<Animator>("Animator");
  r.Register<ParticleSystem, Renderer>("ParticleSystem");
}

}  // namespace eng
