#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawRecorder.h"
#include "engine/render/Renderer.h"
#include "engine/run/Time.h"

namespace eng {

Affine RenderSystem::CanvasToScreen() const { return {1, 0, 0, -1, designSize_.x * 0.5f, designSize_.y * 0.5f}; }

static Renderer* LiveRenderer(const std::unique_ptr<Component>& c) {
  Renderer* r = c->AsRenderer();
  return r && r->isActiveAndEnabled() ? r : nullptr;
}

void RenderSystem::CollectWorld(GameObject* o, std::vector<GameObject*>& canvases) {
  if (!o->activeInHierarchy()) return;
  if (CanvasOn(*o)) {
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
  if (!drewLastFrame_) return out.SkipFrame();
  // Nothing that decides the picture changed since the last frame built: it is
  // that frame again, which an output that still shows it need not be told.
  bool same = built_ && PictureChanges::count() == drawnAtChange_ && !captureWanted_;
  if (same && out.RepeatFrame()) return CheckRepeat(out);
  drawnAtChange_ = PictureChanges::count();
  built_ = true;
  Build(out);
}

void RenderSystem::Build(IRenderer& out) {
  if (!checkRepeats_) return DrawScene(out);
  DrawRecorder recorder(&out, out);
  DrawScene(recorder);
  builtDraws_ = recorder.lines();
}

void RenderSystem::CheckRepeat(IRenderer& out) {
  if (!checkRepeats_) return;
  ++repeatsChecked_;
  DrawRecorder anew(nullptr, out);
  DrawScene(anew);
  std::string difference = DrawRecorder::FirstDifference(builtDraws_, anew.lines());
  if (difference.empty()) return;
  Log::Error("frame " + std::to_string(world_.time().frameCount) +
             " was shown again unchanged, but built anew it differs at " + difference);
  builtDraws_ = anew.lines();
}

void RenderSystem::DrawScene(IRenderer& out) {
  Camera* cam = Camera::main(world_);
  Color clear = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
  std::vector<GameObject*> canvases = Collect(cam != nullptr);
  // A photo is of the game at design size, whatever the window's: where the
  // output is another size it gets a drawing of its own, without the canvases
  // over the game, before the frame itself is drawn.
  if (captureWanted_ && out.BeginPhoto(clear)) {
    DrawLayers(out, cam, canvases, Layers::Game);
    auto image = std::make_shared<Image>();
    Keep(out.EndPhoto(*image) ? std::move(image) : nullptr);
  }
  out.BeginFrame(clear);
  if (captureWanted_) {
    // The read leaves out what is drawn over the game (an ad), drawn after it.
    DrawLayers(out, cam, canvases, Layers::Game);
    auto image = std::make_shared<Image>();
    Keep(out.ReadScreen(*image) ? std::move(image) : nullptr);
    DrawLayers(out, nullptr, canvases, Layers::OverTheGame);
  } else {
    DrawLayers(out, cam, canvases, Layers::All);
  }
  // The caller presents (EndFrame) after the end-of-frame routines, which may capture the frame.
}

std::vector<GameObject*> RenderSystem::Collect(bool sortWorld) {
  worldRenderers_.clear();
  std::vector<GameObject*> canvases;
  for (GameObject* r : world_.roots()) CollectWorld(r, canvases);
  if (sortWorld)
    // Order: sorting order, then farther (higher z) first, then hierarchy order.
    std::stable_sort(worldRenderers_.begin(), worldRenderers_.end(), [](const Queued& a, const Queued& b) {
      if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
      return a.z > b.z;
    });
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return CanvasOn(*a)->sortingOrder < CanvasOn(*b)->sortingOrder;
  });
  return canvases;
}

// The world through `cam` (none: no world), then the canvases of `layers` in their order.
void RenderSystem::DrawLayers(IRenderer& out, Camera* cam, const std::vector<GameObject*>& canvases, Layers layers) {
  if (cam) {
    Affine toScreen = cam->WorldToScreen();
    for (const Queued& q : worldRenderers_) q.renderer->Draw(out, toScreen);
  }
  for (GameObject* c : canvases) {
    bool over = CanvasOn(*c)->overTheGame;
    if (layers == Layers::All || over == (layers == Layers::OverTheGame)) DrawUI(c, out, CanvasToScreen());
  }
}

// The photo of this frame, or an error line when it could not be read.
void RenderSystem::Keep(ImageRef photo) {
  if (!captureWanted_) return;
  captureWanted_ = false;
  if (!photo) {
    Log::Error("the screen could not be read back");
    return;
  }
  capture_ = std::move(photo);
  captureFrame_ = world_.time().frameCount;
}

}  // namespace eng
