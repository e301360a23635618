/*
 * Loops for as long as the object is active, switching the renderer's tint between clear and
 * opaque white.
 */
#include "game/effects/BlinkEffectSprite.h"

#include "engine/render/Renderer.h"

namespace game {

void BlinkEffectSprite::Describe(eng::TypeBuilder<BlinkEffectSprite>& t) {
  t.Field("EyesOn_TimeDelay", &BlinkEffectSprite::EyesOn_TimeDelay)
      .Field("EyesOff_TimeDelay", &BlinkEffectSprite::EyesOff_TimeDelay);
}

void BlinkEffectSprite::SetAlpha(float a) {
  // Red, green and blue are reset to 1 as well, so another tint on the sprite is lost.
  if (auto* r = GetComponent<eng::Renderer>())
    if (eng::Color* c = r->tint()) *c = {1, 1, 1, a};
}

// Deactivating the object ends the routine wherever it is.
eng::Routine BlinkEffectSprite::Blink() {
  for (;;) {
    SetAlpha(0);
    co_await eng::WaitForSeconds{EyesOn_TimeDelay};
    SetAlpha(1);
    co_await eng::WaitForSeconds{EyesOff_TimeDelay};
  }
}

}  // namespace game
