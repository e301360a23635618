#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace eng {

Affine RenderSystem::CanvasToScreen() { return {1, 0, 0, -1, kDesignWidth * 0.5f, kDesignHeight * 0.5f}; }

void RenderSystem::CollectWorld(GameObject* o, std::vector<GameObject*>& canvases) {
  if (!o->activeInHierarchy()) return;
  if (o->GetComponent<Canvas>()) {
    canvases.push_back(o);
    return;
  }
  for (auto& c : o->components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()))
      if (r->isActiveAndEnabled()) worldRenderers_.push_back(r);
  for (Transform* ch : o->transform().children()) CollectWorld(ch->gameObject, canvases);
}

void RenderSystem::DrawUI(GameObject* o, IRenderer& out, const Affine& toScreen) {
  if (!o->activeInHierarchy()) return;
  std::vector<Renderer*> mine;
  for (auto& c : o->components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()))
      if (r->isActiveAndEnabled()) mine.push_back(r);
  for (Renderer* r : mine) r->Draw(out, toScreen);
  for (Renderer* r : mine) r->BeginChildren(out, toScreen);
  for (Transform* ch : o->transform().children()) DrawUI(ch->gameObject, out, toScreen);
  for (auto it = mine.rbegin(); it != mine.rend(); ++it) (*it)->EndChildren(out);
}

void RenderSystem::Draw(IRenderer& out) {
  Camera* cam = Camera::main();
  out.BeginFrame(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  worldRenderers_.clear();
  std::vector<GameObject*> canvases;
  for (GameObject* r : world_.roots()) CollectWorld(r, canvases);
  if (cam) {
    // Order: sorting order, then farther (higher z) first, then hierarchy order.
    std::stable_sort(worldRenderers_.begin(), worldRenderers_.end(), [](Renderer* a, Renderer* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->transform()->position().z > b->transform()->position().z;
    });
    Affine toScreen = cam->WorldToScreen();
    for (Renderer* r : worldRenderers_) r->Draw(out, toScreen);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  for (GameObject* c : canvases) DrawUI(c, out, CanvasToScreen());
  // The caller presents (EndFrame) after the end-of-frame routines, which may capture the frame.
}

}  // namespace eng
