#pragma once
#include "engine/input/PointerTarget.h"
#include "engine/core/Fresh.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Transform;

// A viewport (the graphic's rectangle, drawn as nothing but taking the pointer)
// that clips its children and moves `content` when dragged.
class ScrollView : public Graphic, public PointerTarget {
 public:
  ObjectRef content;
  Vec2 contentSize;  // zero: the content's own graphic, or else the viewport (nothing to scroll)
  bool horizontal = true;
  bool vertical = true;
  float elasticity = 0.1f;          // seconds to spring back inside the bounds; 0: a hard stop
  float decelerationRate = 0.135f;  // share of the coasting speed kept after one second

  Vec2 viewport() const { return size; }
  void SetContent(GameObject* c);
  // Moves the content so that `point` (in the content's own space) comes as near
  // the viewport's centre as the bounds allow, on the axes that scroll; coasting stops.
  void Reveal(Vec2 point);

  void Draw(IRenderer&, const Affine&) override {}
  void BeginChildren(IRenderer& out, const Affine& spaceToScreen) override;
  void EndChildren(IRenderer& out) override;

  bool AcceptsPointer() const override { return isActiveAndEnabled(); }
  bool TakesOverDrags() const override { return true; }
  void OnUIPress(Vec2 screen) override;
  void OnUIDrag(Vec2 screen) override;
  void OnUIRelease(Vec2 screen, bool inside) override;
  void OnUICancel() override { drag_->active = false; }
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }
  // Towards the start for `notches` > 0.
  void OnWheel(float notches) override;
  static constexpr float kWheelStep = 120;  // content pixels a notch

  static void Describe(TypeBuilder<ScrollView>& t);

 protected:
  // Screen pixels to the local space of `space` (canvas pixels when null).
  Vec2 ScreenPointTo(const Transform* space, Vec2 screen) const;
  Vec2 ScreenVectorTo(const Transform* space, Vec2 screenDelta) const;

 private:
  Affine SpaceToScreen(const Transform* space) const;
  struct Drag {
    bool active = false;
    Vec2 pressAt, startPos, lastPos, velocity;
  };
  // Where the content's centre may be, in its parent's space.
  Bounds Range() const;
  Vec2 Rubber(Vec2 p) const;
  Fresh<Drag> drag_;
};

}  // namespace eng
