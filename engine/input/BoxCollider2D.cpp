/*
 * Gives an object a box, from its own size or its sprite, and tests world points against it.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
}

// The box in the object's local units; false when it has no size and no sprite to take one from.
bool BoxCollider2D::LocalBox(Vec2& center, Vec2& half) const {
  half = size * 0.5f;
  center = offset;
  // One zero side is enough to take both from the sprite.
  if (size.x != 0 && size.y != 0) return true;
  auto* sr = GetComponent<SpriteRenderer>();
  if (!sr || !sr->sprite) return false;
  Vec2 ws = sr->sprite->worldSize();
  half = ws * 0.5f;
  // Moves from the pivot to the sprite's middle, on top of `offset`: pivot (0.5, 0) on a 2 by 4
  // sprite adds (0, 2).
  center = center + Vec2{(0.5f - sr->sprite->pivot.x) * ws.x, (0.5f - sr->sprite->pivot.y) * ws.y};
  return true;
}

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
  Vec2 center, half;
  if (!LocalBox(center, half)) return false;
  // In local space the test ignores rotation and scale; edges count as inside.
  Vec2 local = transform()->WorldMatrix().Inverse().Apply(world);
  return std::fabs(local.x - center.x) <= half.x && std::fabs(local.y - center.y) <= half.y;
}

Vec2 BoxCollider2D::WorldCenter() const {
  Vec2 center, half;
  // Without a box the object's origin serves, and `offset` is dropped.
  if (!LocalBox(center, half)) center = {0, 0};
  return transform()->WorldMatrix().Apply(center);
}

}  // namespace eng
