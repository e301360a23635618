/*
 * Finds what a screen point touches. It walks the canvases from the top down, takes the first
 * graphic hit in each object tree, then climbs from that graphic to the controls that should get
 * the tap and the drag.
 */
#include "engine/ui/RaycastUI.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

// The nearest component at or above `o` that is a PointerTarget and passes `want`.
template <class Want>
PointerTarget* NearestTarget(GameObject* o, GameObject*& owner, Want want) {
  for (Transform* t = &o->transform(); t; t = t->parent())
    for (auto& c : t->gameObject->components()) {
      // A cross-cast: PointerTarget is a separate base beside Component, so no static cast leads
      // there.
      auto* p = dynamic_cast<PointerTarget*>(c.get());
      if (p && c->isActiveAndEnabled() && want(*p)) {
        owner = t->gameObject;
        return p;
      }
    }
  owner = nullptr;
  return nullptr;
}

// The topmost raycast-target graphic under `screen` in o's subtree, in reverse
// drawing order: later siblings above earlier ones, children above their parent.
Graphic* TopmostGraphic(GameObject* o, Vec2 screen, std::optional<Bounds> clip) {
  if (!o->activeInHierarchy()) return nullptr;
  std::optional<Bounds> childClip = clip;
  for (ScrollView* sv : o->GetComponents<ScrollView>()) {
    if (!sv->isActiveAndEnabled()) continue;
    Bounds b = sv->ScreenBounds();
    // Nested scroll views narrow the clip to the overlap of their rectangles.
    if (childClip) b = {{std::max(b.min.x, childClip->min.x), std::max(b.min.y, childClip->min.y)},
                        {std::min(b.max.x, childClip->max.x), std::min(b.max.y, childClip->max.y)}};
    childClip = b;
  }
  if (!childClip || childClip->Contains(screen)) {
    auto& kids = o->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Graphic* g = TopmostGraphic((*it)->gameObject, screen, childClip)) return g;
  }
  // The object's own graphics are tested against the clip from above, not its own, since a scroll
  // view clips only its children.
  if (clip && !clip->Contains(screen)) return nullptr;
  auto own = o->GetComponents<Graphic>();
  for (auto it = own.rbegin(); it != own.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && (*it)->raycastTarget && (*it)->HitTest(screen)) return *it;
  return nullptr;
}

}  // namespace

UIHit RaycastUI(Runtime& world, Vec2 screen) {
  UIHit hit;
  for (GameObject* canvas : CanvasesTopFirst(world)) {
    Graphic* g = TopmostGraphic(canvas, screen, std::nullopt);
    if (!g) continue;
    // Set even if no control is found: a plain graphic still covers the canvases below.
    hit.blocked = true;
    hit.target = NearestTarget(g->gameObject(), hit.targetObject, [](PointerTarget& p) { return p.AcceptsPointer(); });
    // For a button inside a scroll view, `target` is the button and `dragTaker` the scroll view.
    // On bare scroll view both are the same.
    hit.dragTaker = NearestTarget(g->gameObject(), hit.dragTakerObject,
                                  [](PointerTarget& p) { return p.TakesOverDrags() && p.AcceptsPointer(); });
    return hit;
  }
  return hit;
}

}  // namespace eng
