/*
 * Turns a graphic's centred rectangle into screen geometry and works out the colour it is drawn
 * with. Drawing, clipping bounds and hit tests all go through the same rectangle-to-screen
 * transform, so what is seen and what can be touched agree.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"

namespace eng {

namespace {
constexpr float kDisabledAlpha = 0.5f;

// Asked for every drawn graphic each frame, of each of its ancestors: no casts.
bool UnderDisabledButton(const GameObject* o) {
  // The climb goes on past an interactable button, since one further up may be off. Several
  // disabled ancestors still halve the alpha only once.
  for (const Transform* t = &o->transform(); t; t = t->parent())
    for (auto& c : t->gameObject->components())
      if (const Button* b = c->removed() ? nullptr : c->AsButton()) {
        if (!b->interactable) return true;
        break;  // the object's first button decides, as GetComponent finds it
      }
  return false;
}
}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Field("size", &Graphic::size).Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Affine Graphic::BoxToScreen(const Affine& spaceToScreen, Vec2 box, Vec2 rect) const {
  // An empty box would divide by zero; 1 stands in for it.
  float bw = box.x != 0 ? box.x : 1, bh = box.y != 0 ? box.y : 1;
  // Box (0, 0) lands on (-w/2, h/2) of the rectangle, and the negative y scale turns y-down into
  // y-up.
  Affine local{rect.x / bw, 0, 0, -rect.y / bh, -rect.x * 0.5f, rect.y * 0.5f};
  return spaceToScreen * transform()->WorldMatrix() * local;
}

Bounds Graphic::ScreenBounds() const {
  return ScreenBounds(Runtime::Of(*this).rendering().CanvasToScreen());
}

Bounds Graphic::ScreenBounds(const Affine& spaceToScreen) const {
  Affine m = RectToScreen(spaceToScreen);
  // All four corners are needed, because under rotation any of them can be the extreme one.
  Vec2 c[4] = {m.Apply({0, 0}), m.Apply({size.x, 0}), m.Apply({0, size.y}), m.Apply(size)};
  Bounds b{c[0], c[0]};
  for (Vec2 p : c) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

bool Graphic::HitTest(Vec2 screen) const {
  Affine m = RectToScreen(Runtime::Of(*this).rendering().CanvasToScreen());
  // A rectangle scaled to nothing covers no point.
  if (m.a * m.d - m.b * m.c == 0) return false;
  // Testing in the rectangle's own coordinates keeps the hit exact when it is rotated, unlike its
  // screen bounds.
  Vec2 p = m.Inverse().Apply(screen);
  return p.x >= 0 && p.x <= size.x && p.y >= 0 && p.y <= size.y;
}

Color Graphic::DrawColor() const {
  Color c = color;
  // The factors multiply: alpha 0.8, fade 0.6 and a disabled button give 0.24.
  c.a *= fade;
  if (UnderDisabledButton(gameObject())) c.a *= kDisabledAlpha;
  return c;
}

}  // namespace eng
