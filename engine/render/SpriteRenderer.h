#pragma once
#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color;
  bool flipX = false, flipY = false;

  // World-space axis-aligned bounds of the drawn sprite (a point at the object when it has none).
  Bounds bounds() const;
  // Sprite pixels -> world units for the current transform.
  Affine SpriteToWorld() const;
  void Draw(IRenderer& out, const Affine& spaceToScreen) override;
  Color* tint() override { return &color; }

  static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace eng
