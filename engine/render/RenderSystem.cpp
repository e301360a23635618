#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/run/Time.h"

namespace eng {

Affine RenderSystem::CanvasToScreen() const { return {1, 0, 0, -1, designSize_.x * 0.5f, designSize_.y * 0.5f}; }

static Renderer* LiveRenderer(const std::unique_ptr<Component>& c) {
  auto* r = dynamic_cast<Renderer*>(c.get());
  return r && r->isActiveAndEnabled() ? r : nullptr;
}

void RenderSystem::CollectWorld(GameObject* o, std::vector<GameObject*>& canvases) {
  if (!o->activeInHierarchy()) return;
  if (o->GetComponent<Canvas>()) {
    canvases.push_back(o);
    return;
  }
  for (auto& c : o->components())
    if (Renderer* r = LiveRenderer(c)) worldRenderers_.push_back({r, r->transform()->position().z});
  for (Transform* ch : o->transform().children()) CollectWorld(ch->gameObject, canvases);
}

void RenderSystem::DrawUI(GameObject* o, IRenderer& out, const Affine& toScreen) {
  if (!o->activeInHierarchy()) return;
  const auto& comps = o->components();
  for (auto& c : comps)
    if (Renderer* r = LiveRenderer(c)) r->Draw(out, toScreen);
  for (auto& c : comps)
    if (Renderer* r = LiveRenderer(c)) r->BeginChildren(out, toScreen);
  for (Transform* ch : o->transform().children()) DrawUI(ch->gameObject, out, toScreen);
  for (auto it = comps.rbegin(); it != comps.rend(); ++it)
    if (Renderer* r = LiveRenderer(*it)) r->EndChildren(out);
}

void RenderSystem::Draw(IRenderer& out) {
  drewLastFrame_ = drawEveryFrame_ || frameRequested_;
  frameRequested_ = false;
  if (drewLastFrame_)
    DrawScene(out);
  else
    out.SkipFrame();
}

void RenderSystem::DrawScene(IRenderer& out) {
  Camera* cam = Camera::main(world_);
  out.BeginFrame(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  worldRenderers_.clear();
  std::vector<GameObject*> canvases;
  for (GameObject* r : world_.roots()) CollectWorld(r, canvases);
  if (cam) {
    // Order: sorting order, then farther (higher z) first, then hierarchy order.
    std::stable_sort(worldRenderers_.begin(), worldRenderers_.end(), [](const Queued& a, const Queued& b) {
      if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
      return a.z > b.z;
    });
    Affine toScreen = cam->WorldToScreen();
    for (const Queued& q : worldRenderers_) q.renderer->Draw(out, toScreen);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  auto overTheGame = [](GameObject* c) { return c->GetComponent<Canvas>()->overTheGame; };
  const bool capturing = captureWanted_;
  for (GameObject* c : canvases)
    if (!capturing || !overTheGame(c)) DrawUI(c, out, CanvasToScreen());
  if (capturing) {
    ReadBack(out);
    for (GameObject* c : canvases)
      if (overTheGame(c)) DrawUI(c, out, CanvasToScreen());
  }
  // The caller presents (EndFrame) after the end-of-frame routines, which may capture the frame.
}

void RenderSystem::ReadBack(IRenderer& out) {
  captureWanted_ = false;
  auto image = std::make_shared<Image>();
  if (!out.ReadScreen(*image)) {
    Log::Error("the screen could not be read back");
    return;
  }
  capture_ = std::move(image);
  captureFrame_ = world_.time().frameCount;
}

}  // namespace eng
