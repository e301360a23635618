/*
 * Lists the points where a press would reach something now. It first works out a point for each
 * candidate, then asks the raycast or the collider lookup what lies on top there, and keeps the
 * candidate only if the answer is that very object. User-interface controls come first in the
 * result, then 2D colliders.
 */
#include "engine/drive/LiveControls.h"

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/drive/PlayScript.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastUI.h"

namespace eng {

namespace {

constexpr float kScreenW = 1080, kScreenH = 1920;

bool OnScreen(Vec2 p) { return p.x >= 0 && p.x <= kScreenW && p.y >= 0 && p.y <= kScreenH; }

// Where a press aims at a user-interface control: the middle of its own drawing.
bool AimAtControl(GameObject& o, Vec2& at) {
  if (auto* g = o.GetComponent<Graphic>(); g && g->isActiveAndEnabled()) {
    at = g->ScreenBounds().center();
    return true;
  }
  return PlayScript::ScreenCenter(o, at);
}

void AddControls(Runtime& world, std::vector<LiveControl>& out) {
  for (Component* c : world.components()) {
    auto* target = dynamic_cast<PointerTarget*>(c);
    if (!target || c->removed() || !c->isActiveAndEnabled() || !target->AcceptsPointer()) continue;
    GameObject* o = c->gameObject();
    Vec2 at;
    if (!AimAtControl(*o, at) || !OnScreen(at)) continue;
    UIHit hit = RaycastUI(world, at);
    // An overlay on top makes both hit objects differ from o, and the control is dropped.
    if (hit.targetObject == o || hit.dragTakerObject == o) out.push_back({o, at, target->TakesOverDrags()});
  }
}

void AddColliders(Runtime& world, std::vector<LiveControl>& out) {
  Camera* cam = Camera::main(world);
  // Without a main camera there is no way from world to screen, so no collider is listed.
  if (!cam) return;
  for (BoxCollider2D* c : world.FindObjectsOfType<BoxCollider2D>()) {
    if (!c->enabled()) continue;
    Vec2 w = c->WorldCenter();
    Vec2 at = cam->WorldToScreenPoint({w.x, w.y, 0});
    // User interface that blocks this point takes the press before a collider can.
    if (!OnScreen(at) || RaycastUI(world, at).blocked) continue;
    if (world.pointer().TopmostCollider(at) == c->gameObject()) out.push_back({c->gameObject(), at});
  }
}

}  // namespace

std::vector<LiveControl> FindLiveControls(Runtime& world) {
  std::vector<LiveControl> out;
  AddControls(world, out);
  AddColliders(world, out);
  return out;
}

}  // namespace eng
