#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"

namespace eng {

namespace {

void CollectCanvases(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeInHierarchy()) return;
  if (o->GetComponent<Canvas>()) {
    out.push_back(o);
    return;
  }
  for (Transform* ch : o->transform().children()) CollectCanvases(ch->gameObject, out);
}

}  // namespace

std::vector<GameObject*> CanvasesTopFirst(Runtime& world) {
  std::vector<GameObject*> canvases;
  for (GameObject* r : world.roots()) CollectCanvases(r, canvases);
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder > b->GetComponent<Canvas>()->sortingOrder;
  });
  return canvases;
}

}  // namespace eng
