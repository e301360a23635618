#pragma once

namespace eng {

// Registers TweenAnimation, Animator and ParticleSystem (Renderer must be registered first).
void RegisterAnimTypes();

}  // namespace eng
