/*
 * Collects the outermost active canvases depth first, then orders them for whoever must ask the
 * topmost one first.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"

namespace eng {

Canvas* CanvasOn(const GameObject& o) {
  for (auto& c : o.components())
    if (!c->removed())
      if (Canvas* canvas = c->AsCanvas()) return canvas;
  return nullptr;
}

namespace {

void CollectCanvases(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeInHierarchy()) return;
  if (CanvasOn(*o)) {
    out.push_back(o);
    // The walk ends here, so a canvas nested under another is not listed.
    return;
  }
  for (Transform* ch : o->transform().children()) CollectCanvases(ch->gameObject, out);
}

}  // namespace

std::vector<GameObject*> CanvasesTopFirst(Runtime& world) {
  std::vector<GameObject*> canvases;
  for (GameObject* r : world.roots()) CollectCanvases(r, canvases);
  // Reversing before a stable sort puts the later of two equals first: A0, B1, C0 becomes C0, B1,
  // A0, then B1, C0, A0.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return CanvasOn(*a)->sortingOrder > CanvasOn(*b)->sortingOrder;
  });
  return canvases;
}

}  // namespace eng
