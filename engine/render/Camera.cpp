/*
 * Converts between world units and design-resolution pixels through one affine, rebuilt from the
 * camera's current position on each call and inverted for the way back.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(Runtime& world) {
  Camera* first = nullptr;
  // Asked every frame: no list made, no cast per component.
  for (Component* component : world.components()) {
    Camera* c = component->AsCamera();
    if (!c || c->removed() || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    // Only a fallback: the search goes on, since a tagged camera may come later.
    if (!first) first = c;
  }
  return first;
}

Affine Camera::WorldToScreen() const {
  Vec2 screen = Runtime::Of(*this).rendering().designSize();
  float k = (screen.y * 0.5f) / orthographicSize;
  Vec3 p = transform()->position();
  // On a screen 1000 high with size 5, k is 500 / 5 = 100 pixels per unit. The offsets put the
  // camera's position at the screen centre, and -k turns y downwards.
  return {k, 0, 0, -k, screen.x * 0.5f - k * p.x, screen.y * 0.5f + k * p.y};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float depth) const {
  Vec2 w = WorldToScreen().Inverse().Apply(screen);
  return {w.x, w.y, transform()->position().z + depth};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreen().Apply({world.x, world.y}); }

}  // namespace eng
