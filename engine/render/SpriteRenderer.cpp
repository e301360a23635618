/*
 * Turns a sprite, its flips and its object's transform into one matrix from sprite pixels to world
 * units. Draw and bounds both go through that matrix, so the box matches what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

// Needs a sprite, which both callers check first. Flipping mirrors around the pivot: 100 pixels
// high at 100 per unit with pivot y 0.25, the top row lies at 0.75, or at -0.75 with flipY, and
// row 75 stays at 0.
Affine SpriteRenderer::SpriteToWorld() const {
  const Sprite& s = *sprite;
  float k = 1.f / s.pixelsPerUnit;
  float sx = flipX ? -k : k, sy = flipY ? k : -k;
  // Pixel (u, v) with v down -> local units around the pivot, y up.
  Affine local{sx, 0, 0, sy, -s.pivot.x * s.sizePx.x * sx, (1 - s.pivot.y) * s.sizePx.y * k * (flipY ? -1 : 1)};
  return transform()->WorldMatrix() * local;
}

Bounds SpriteRenderer::bounds() const {
  Vec3 p = transform()->position();
  if (!sprite) return {{p.x, p.y}, {p.x, p.y}};
  Affine m = SpriteToWorld();
  Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({sprite->sizePx.x, 0}), m.Apply({0, sprite->sizePx.y}),
                     m.Apply({sprite->sizePx.x, sprite->sizePx.y})};
  // Starts from a real corner, not from zero, which would stretch the box to the world origin. All
  // four corners count, as rotation can make any of them the extreme.
  Bounds b{corners[0], corners[0]};
  for (auto& c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
  }
  return b;
}

void SpriteRenderer::Draw(IRenderer& out, const Affine& spaceToScreen) {
  if (!sprite || color.a <= 0) return;
  SpriteDraw d;
  d.sprite = sprite.get();
  d.toScreen = spaceToScreen * SpriteToWorld();
  d.color = color;
  out.DrawSprite(d);
}

}  // namespace eng
