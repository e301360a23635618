#pragma once
#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class World;
class GameObject;
class Component;
class PointerTarget;

// One pointer (mouse or first touch). Events are queued by the platform or a
// play script and delivered at the start of the next frame: user-interface
// controls take the pointer first, then the topmost 2D collider under it.
class PointerRouter {
 public:
  explicit PointerRouter(World& world) : world_(world) {}

  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release(Vec2 screen);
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

  World& world_;
  std::deque<Event> queue_;
  Vec2 position_, pressAt_;
  bool down_ = false;
  ObjectRef pressed_;                  // world object under the press
  std::vector<Ref<Component>> pressedComponents_;
  PointerTarget* uiTarget_ = nullptr;  // control under the press, valid while uiComponent_ resolves
  Ref<Component> uiComponent_;
  ObjectRef uiObject_;
};

// Finds the control under a screen point (implemented with the user interface).
struct UIHit {
  bool blocked = false;              // some raycast-target graphic is under the point
  PointerTarget* target = nullptr;   // the nearest control at or above it
  GameObject* targetObject = nullptr;
  PointerTarget* dragTaker = nullptr;  // an enclosing scroll view, if any
  GameObject* dragTakerObject = nullptr;
};
UIHit RaycastUI(World& world, Vec2 screen);

}  // namespace eng
