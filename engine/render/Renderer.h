#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/IRenderer.h"

namespace eng {

class Graphic;

// Anything drawn. World renderers are drawn by sortingOrder; renderers under a
// Canvas are drawn in hierarchy order. `spaceToScreen` maps the coordinates of
// the space the object lives in (world units, or canvas pixels with y up) to screen.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  virtual void Draw(IRenderer& out, const Affine& spaceToScreen) = 0;
  // Around the drawing of the object's children (e.g. clipping).
  virtual void BeginChildren(IRenderer&, const Affine&) {}
  virtual void EndChildren(IRenderer&) {}
  // The colour fades and tints act on; null when the renderer has none.
  virtual Color* tint() { return nullptr; }
  Renderer* AsRenderer() final { return this; }
  // This renderer as a user-interface graphic, else null (as AsRenderer, without a cast).
  virtual Graphic* AsGraphic() { return nullptr; }
  static void Describe(TypeBuilder<Renderer>& t) { t.Field("sortingOrder", &Renderer::sortingOrder); }
};

}  // namespace eng
