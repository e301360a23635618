#pragma once
#include "engine/core/Math.h"

namespace eng {

// A user-interface control that takes the pointer (button, scroll view, text field).
// Positions are screen pixels (design resolution, origin top-left, y down).
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual bool AcceptsPointer() const = 0;  // interactable and enabled
  virtual void OnUIPress(Vec2 screen) = 0;
  virtual void OnUIDrag(Vec2 screen) = 0;
  // `inside`: the pointer is still over the control (a click for buttons).
  virtual void OnUIRelease(Vec2 screen, bool inside) = 0;
  // A drag that a scroll view above this control took over.
  virtual void OnUICancel() {}
  // True for controls that take over a drag started on a child (scroll views).
  virtual bool TakesOverDrags() const { return false; }
  // A mouse wheel turned over a control that takes over drags: `notches` > 0 away from the player.
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace eng
