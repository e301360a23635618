#pragma once
#include "engine/render/SpriteRenderer.h"

namespace game {

// The spa's fades write white with an alpha: read and write that on an object's sprite.
inline float AlphaOf(const eng::SpriteRenderer* sr) { return sr ? sr->color.a : 0.f; }

inline void SetWhite(eng::SpriteRenderer* sr, float alpha) {
  if (sr) sr->color = {1, 1, 1, alpha};
}

}  // namespace game
