#pragma once
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

class GameObject;

// A user-interface drawing: a rectangle of `size` canvas pixels centred on its
// object. Everything that takes the pointer is found through graphics.
class Graphic : public Renderer {
 public:
  Vec2 size{100, 100};
  Color color;
  bool raycastTarget = true;
  // Multiplies the drawn alpha; set by layout controls at run time (carousel fade), never by scenes.
  float fade = 1;

  Color* tint() override { return &color; }
  Graphic* AsGraphic() final { return this; }

  // Maps a box (origin top-left, y down, 0..box) onto `rect` pixels centred on the object, then to screen.
  Affine BoxToScreen(const Affine& spaceToScreen, Vec2 box, Vec2 rect) const;
  Affine RectToScreen(const Affine& spaceToScreen) const { return BoxToScreen(spaceToScreen, size, size); }
  // The rectangle on screen, as an axis-aligned box (for clipping).
  Bounds ScreenBounds(const Affine& spaceToScreen) const;
  Bounds ScreenBounds() const;
  bool HitTest(Vec2 screen) const;
  // The colour as drawn: faded under a button that is not interactable, and by `fade`.
  Color DrawColor() const;

  static void Describe(TypeBuilder<Graphic>& t);
};

}  // namespace eng
