#pragma once
#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/HitTest.h"

namespace eng {

class Runtime;
class GameObject;
class Component;
class PointerTarget;

// One pointer (mouse or first touch). Events are queued by the platform or a
// play script and delivered at the start of the next frame: user-interface
// controls take the pointer first, then the topmost 2D collider under it.
class PointerRouter {
 public:
  PointerRouter(Runtime& world, const UIHitTest& ui) : world_(world), ui_(ui) {}

  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release(Vec2 screen);
  // A mouse wheel turned at `screen`, at once: to the scroll view under it; false when there is none.
  bool Wheel(Vec2 screen, float notches);
  // The back key, offered to the screen's back targets in the input slot, in
  // order with the pointer's events.
  void Back();

  Vec2 position() const { return position_; }  // screen pixels, origin top-left, y down
  bool isDown() const { return down_; }
  GameObject* pressedObject() const { return pressed_.get(); }
  // What the held press reached: the control under it, else the world object; null when nothing.
  GameObject* pressTarget() const { return uiObject_ ? uiObject_.get() : pressed_.get(); }

  void Process();  // the frame's input slot
  // The 2D collider a press at `screen` reaches when no user interface is over it.
  GameObject* TopmostCollider(Vec2 screen) const;

  // Drag distance in screen pixels after which a scroll view takes over from a child control.
  static constexpr float kDragThreshold = 24;

 private:
  enum class Kind { Press, Move, Release, Back };
  struct Event {
    Kind kind;
    Vec2 at;
  };
  void DoPress(Vec2 at);
  void DoRelease(Vec2 at);
  // The press goes to the object's live components, and its drags and release
  // to those same ones.
  void SendPress(GameObject* o);
  // A component that arrives on the pressed object mid-press (a tool that may
  // be dragged again while the finger already rests on it) joins the press:
  // it gets the press now, then the drags and the release. Not once a pressed
  // component has been taken off: that press did its work on the object (a
  // tool that hit its spot), and the newcomer waits for the next one.
  void JoinNewcomers(GameObject* o);
  void SendHeld(bool release);
  void HoldUI(PointerTarget* target, GameObject* object);
  PointerTarget* HeldUI() const;  // null once the held control is destroyed

  Runtime& world_;
  const UIHitTest& ui_;
  std::deque<Event> queue_;
  Vec2 position_, pressAt_;
  bool down_ = false;
  ObjectRef pressed_;                  // world object under the press
  std::vector<Ref<Component>> pressedComponents_;
  PointerTarget* uiTarget_ = nullptr;  // control under the press, valid while uiComponent_ resolves
  Ref<Component> uiComponent_;
  ObjectRef uiObject_;
};

}  // namespace eng
