#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerTarget.h"
#include "engine/core/Fresh.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// A tappable control. Its object (with a graphic that takes the pointer)
// shrinks while pressed; a tap released over it is a click.
class Button : public Component, public PointerTarget {
 public:
  bool interactable = true;  // off: taps are ignored and its graphics fade to half
  const Button* AsButton() const final { return this; }
  UIEvent<> onClick;

  // Skipped once `owner` (the behaviour whose code it runs) is destroyed.
  template <class Owner>
  void AddListener(Owner* owner, std::function<void()> f) {
    onClick.AddListener(owner, std::move(f));
  }
  void RemoveAllListeners() { onClick.RemoveAllListeners(); }
  // What a tap does: the scene's bindings, then the listeners added from code.
  void Click();

  bool AcceptsPointer() const override { return interactable && isActiveAndEnabled(); }
  void OnUIPress(Vec2 screen) override;
  void OnUIDrag(Vec2) override {}
  void OnUIRelease(Vec2 screen, bool inside) override;
  void OnUICancel() override { press_->down = false; }
  void OnDisable() override;
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }

  static constexpr float kPressedScale = 0.92f;
  static void Describe(TypeBuilder<Button>& t);

 private:
  struct Press {
    bool down = false;
    bool popping = false;  // the scale is ours until it is back at rest
    Vec3 rest;
  };
  Fresh<Press> press_;
};

}  // namespace eng
