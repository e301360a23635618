/*
 * Queues pointer and back events and plays them out in order when Process runs; only the wheel
 * acts at once. A press goes to the interface control under the point or, if no graphic blocks it,
 * to the components of the topmost collider's object, and whoever holds the press gets its drags
 * and release. Held targets are kept as refs and checked before use, because a handler may destroy
 * them.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/input/BackKey.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void PointerRouter::Press(Vec2 screen) { queue_.push_back({Kind::Press, screen}); }
void PointerRouter::MoveTo(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void PointerRouter::Release(Vec2 screen) { queue_.push_back({Kind::Release, screen}); }
void PointerRouter::Back() { queue_.push_back({Kind::Back, position_}); }

bool PointerRouter::Wheel(Vec2 screen, float notches) {
  PointerTarget* view = ui_.Hit(screen).dragTaker;
  if (!view) return false;
  PictureChanges::Mark();
  view->OnWheel(notches);
  return true;
}

GameObject* PointerRouter::TopmostCollider(Vec2 screen) const {
  Camera* cam = Camera::main(world_);
  if (!cam) return nullptr;
  Vec3 w = cam->ScreenToWorldPoint(screen);
  GameObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  for (BoxCollider2D* c : world_.FindObjectsOfType<BoxCollider2D>()) {
    if (!c->enabled() || !c->ContainsWorldPoint({w.x, w.y})) continue;
    auto* sr = c->gameObject()->GetComponent<SpriteRenderer>();
    // An object without a sprite competes as order 0: it loses to order 1 whatever its z, and
    // beats order -1.
    int order = sr ? sr->sortingOrder : 0;
    float z = c->transform()->position().z;
    // Higher drawing order wins, then nearer the camera, then later in the scene.
    if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = c->gameObject();
      bestOrder = order;
      bestZ = z;
    }
  }
  return best;
}

void PointerRouter::SendPress(GameObject* o) {
  // The refs are collected before the first call, since a handler may add or remove components;
  // one that an earlier handler disabled is skipped.
  pressedComponents_.clear();
  for (auto& c : o->components())
    if (c->isActiveAndEnabled()) pressedComponents_.emplace_back(c.get());
  for (size_t i = 0; i < pressedComponents_.size(); ++i)
    if (Component* c = pressedComponents_[i].get(); c && c->isActiveAndEnabled()) c->OnPointerDown();
}

void PointerRouter::JoinNewcomers(GameObject* o) {
  for (auto& ref : pressedComponents_)
    if (!ref || ref->removed()) return;
  std::vector<Ref<Component>> newcomers;
  for (auto& c : o->components()) {
    // A component that was disabled at the press counts as a newcomer once it is enabled.
    if (!c->isActiveAndEnabled()) continue;
    bool pressed = false;
    for (auto& ref : pressedComponents_) pressed = pressed || ref.get() == c.get();
    if (!pressed) newcomers.emplace_back(c.get());
  }
  for (auto& ref : newcomers) {
    // Listed before its press is sent, so the next frame does not press it again.
    pressedComponents_.push_back(ref);
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnPointerDown();
  }
}

void PointerRouter::SendHeld(bool release) {
  // A release moves the list out and a drag copies it, so handlers that change the list cannot
  // disturb this loop.
  auto held = release ? std::move(pressedComponents_) : pressedComponents_;
  for (auto& ref : held) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (release) c->OnPointerUp();
    else c->OnPointerDrag();
  }
}

void PointerRouter::HoldUI(PointerTarget* target, GameObject* object) {
  uiTarget_ = target;
  // The raw target pointer cannot tell that its object is gone, so the same object is also held as
  // a Component ref; a target that is no Component counts as not held.
  uiComponent_ = dynamic_cast<Component*>(target);
  uiObject_ = object;
}

PointerTarget* PointerRouter::HeldUI() const { return uiComponent_ ? uiTarget_ : nullptr; }

void PointerRouter::DoPress(Vec2 at) {
  down_ = true;
  pressAt_ = at;
  UIHit hit = ui_.Hit(at);
  // A graphic without any control still swallows the press, so nothing in the world behind it is
  // hit.
  if (hit.blocked) {
    if (hit.target) HoldUI(hit.target, hit.targetObject);
    else if (hit.dragTaker) HoldUI(hit.dragTaker, hit.dragTakerObject);
    else HoldUI(nullptr, nullptr);
    if (PointerTarget* ui = HeldUI()) ui->OnUIPress(at);
    return;
  }
  pressed_ = TopmostCollider(at);
  if (GameObject* o = pressed_.get()) SendPress(o);
}

void PointerRouter::DoRelease(Vec2 at) {
  down_ = false;
  if (PointerTarget* ui = HeldUI()) {
    UIHit hit = ui_.Hit(at);
    GameObject* held = uiObject_.get();
    ui->OnUIRelease(at, hit.targetObject == held || hit.dragTakerObject == held);
  }
  HoldUI(nullptr, nullptr);
  if (pressed_) {
    // Cleared first, so pressedObject() is already null inside OnPointerUp.
    pressed_ = nullptr;
    SendHeld(true);
  }
}

void PointerRouter::Process() {
  if (!queue_.empty() || down_) PictureChanges::Mark();  // the handlers are game code
  while (!queue_.empty()) {
    Event e = queue_.front();
    // Taken off before it is handled, so a handler may queue more events; they run in this same
    // loop.
    queue_.pop_front();
    position_ = e.at;
    if (e.kind == Kind::Press && !down_) {
      DoPress(e.at);
    } else if (e.kind == Kind::Move && HeldUI()) {
      // A drag that starts on a control inside a scroll view goes to the scroll view.
      Vec2 d = e.at - pressAt_;
      // Compared as squares: a move of (20, 15) gives 625 > 576 and hands over, while (24, 0)
      // gives exactly 576 and does not.
      if (!HeldUI()->TakesOverDrags() && d.x * d.x + d.y * d.y > kDragThreshold * kDragThreshold) {
        UIHit hit = ui_.Hit(pressAt_);
        if (hit.dragTaker && hit.dragTaker != HeldUI()) {
          HeldUI()->OnUICancel();
          HoldUI(hit.dragTaker, hit.dragTakerObject);
          // The view is pressed where the finger first went down, and the drag below then brings
          // it to the present point, so no distance is lost.
          hit.dragTaker->OnUIPress(pressAt_);
        }
      }
      if (PointerTarget* ui = HeldUI()) ui->OnUIDrag(e.at);
    } else if (e.kind == Kind::Release && down_) {
      DoRelease(e.at);
    } else if (e.kind == Kind::Back) {
      DispatchBack(world_);
    }
  }
  // Every frame while the pointer that pressed an object stays down, moved or not.
  if (GameObject* o = down_ ? pressed_.get() : nullptr) {
    // Newcomers get their press before this frame's drag. A press and release queued for the same
    // frame send no drag.
    JoinNewcomers(o);
    SendHeld(false);
  }
}

}  // namespace eng
