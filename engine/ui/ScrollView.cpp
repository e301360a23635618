/*
 * Moves a content object behind a viewport by drag, wheel, coasting and spring. Press records
 * where the pointer and content were, drag places the content relative to that, and Animate
 * measures the speed meanwhile. After the release Animate uses that speed to coast, or springs the
 * content back past an edge. Range gives the limits the other methods work with, and needs
 * `content` to be set.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
constexpr float kRubber = 0.35f;     // share of a drag past the edge that moves the content
constexpr float kStopSpeed = 1;      // px/s under which coasting stops
constexpr float kVelocitySmoothing = 10;


float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::content)
      .Field("viewport", static_cast<Vec2 ScrollView::*>(&ScrollView::size))
      .Field("contentSize", &ScrollView::contentSize)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("decelerationRate", &ScrollView::decelerationRate);
}

Affine ScrollView::SpaceToScreen(const Transform* space) const {
  Affine canvas = Runtime::Of(*this).rendering().CanvasToScreen();
  // The content's position is in its parent's space, so callers pass that parent to get movements
  // that can be added to it directly.
  return space ? canvas * space->WorldMatrix() : canvas;
}

Vec2 ScrollView::ScreenPointTo(const Transform* space, Vec2 screen) const {
  return SpaceToScreen(space).Inverse().Apply(screen);
}

Vec2 ScrollView::ScreenVectorTo(const Transform* space, Vec2 screenDelta) const {
  // ApplyVector is for differences between points, which must not pick up the transform's offset.
  return SpaceToScreen(space).Inverse().ApplyVector(screenDelta);
}

void ScrollView::SetContent(GameObject* c) {
  content = c;
  *drag_ = Drag{};
}

void ScrollView::Reveal(Vec2 point) {
  if (!content) return;
  Bounds r = Range();
  Vec2 centre = (r.min + r.max) * 0.5f;
  Vec3& lp = content->transform().localPosition;
  const Vec3& scale = content->transform().localScale;
  // Solves position + point * scale = centre. With the centre at 0, limits of ±200 and a point at
  // 300, the wanted -300 stops at -200.
  if (horizontal) lp.x = Clamp(centre.x - point.x * scale.x, r.min.x, r.max.x);
  if (vertical) lp.y = Clamp(centre.y - point.y * scale.y, r.min.y, r.max.y);
  *drag_ = Drag{};
}

void ScrollView::BeginChildren(IRenderer& out, const Affine& spaceToScreen) {
  Bounds b = ScreenBounds(spaceToScreen);
  out.PushClip(b.min, b.max);
}

void ScrollView::EndChildren(IRenderer& out) { out.PopClip(); }

Bounds ScrollView::Range() const {
  // The viewport's centre in the content's parent space.
  Affine self = transform()->WorldMatrix();
  Vec2 origin{self.tx, self.ty};
  const Transform* parent = content->transform().parent();
  Vec2 centre = parent ? parent->WorldMatrix().Inverse().Apply(origin) : origin;
  Vec2 cs = contentSize;
  // One axis left at zero discards both and falls back to the graphic's size.
  if (cs.x <= 0 || cs.y <= 0) {
    auto* g = content->GetComponent<Graphic>();
    cs = g ? g->size : size;
  }
  // Content 1000 px wide in a 600 px viewport may move 200 px either way. Content smaller than the
  // viewport gets no room and stays centred.
  Vec2 half{std::max(0.f, (cs.x - size.x) * 0.5f), std::max(0.f, (cs.y - size.y) * 0.5f)};
  return {centre - half, centre + half};
}

Vec2 ScrollView::Rubber(Vec2 p) const {
  Bounds r = Range();
  Vec2 in{Clamp(p.x, r.min.x, r.max.x), Clamp(p.y, r.min.y, r.max.y)};
  if (elasticity <= 0) return in;
  // Being 100 px past an edge shows as 35.
  return in + (p - in) * kRubber;
}

void ScrollView::OnUIPress(Vec2 screen) {
  Drag& d = *drag_;
  // A press also stops any coasting, because the velocity is reset with the rest.
  d = Drag{};
  if (!content) return;
  d.active = true;
  d.pressAt = screen;
  Vec3 p = content->transform().localPosition;
  d.startPos = d.lastPos = {p.x, p.y};
}

void ScrollView::OnUIDrag(Vec2 screen) {
  Drag& d = *drag_;
  if (!d.active || !content) return;
  Vec2 delta = ScreenVectorTo(content->transform().parent(), screen - d.pressAt);
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Vec2 p = Rubber(d.startPos + delta);
  Vec3& lp = content->transform().localPosition;
  lp.x = p.x;
  lp.y = p.y;
}

// The velocity is kept, and the next Animate coasts on it.
void ScrollView::OnUIRelease(Vec2, bool) { drag_->active = false; }

void ScrollView::OnWheel(float notches) {
  if (!content || drag_->active) return;
  Vec3& lp = content->transform().localPosition;
  // Turning towards the player shows what lies below (or to the right): the content moves up (or left).
  if (vertical)
    lp.y -= notches * kWheelStep;
  else if (horizontal)
    lp.x += notches * kWheelStep;
  Bounds r = Range();
  lp.x = Clamp(lp.x, r.min.x, r.max.x);
  lp.y = Clamp(lp.y, r.min.y, r.max.y);
  // Otherwise an earlier coast would carry on from the new place.
  drag_->velocity = {};
}

void ScrollView::Animate(float dt) {
  Drag& d = *drag_;
  if (!content || dt <= 0) return;
  Vec3& lp = content->transform().localPosition;
  Vec2 p{lp.x, lp.y};
  if (d.active) {
    Vec2 now = (p - d.lastPos) * (1 / dt);
    // A smoothed speed, so a single uneven frame does not set the coasting. The cap at 1 prevents
    // overshoot on long frames.
    d.velocity = d.velocity + (now - d.velocity) * std::min(1.f, dt * kVelocitySmoothing);
    d.lastPos = p;
    // While dragging, the pointer alone decides the position.
    return;
  }
  Bounds r = Range();
  // At rest inside the bounds: leave the content where game code may have put it.
  if (d.velocity == Vec2{} && r.Contains(p)) return;
  // Raised to dt so the slowdown does not depend on frame rate: 1000 px/s falls to 135 after one
  // second, however many frames that takes.
  float keep = std::pow(decelerationRate, dt);
  // After `elasticity` seconds about 37% of the overshoot is left; zero elasticity removes it in
  // one step.
  float spring = elasticity > 0 ? std::exp(-dt / elasticity) : 0.f;
  auto axis = [&](float& x, float& v, float lo, float hi) {
    float bound = Clamp(x, lo, hi);
    if (x != bound) {
      // Past an edge: spring back, the coasting is over.
      v = 0;
      x = bound + (x - bound) * spring;
      // Exponential decay never quite arrives, so the last half pixel is closed at once.
      if (std::fabs(x - bound) < 0.5f) x = bound;
      return;
    }
    v *= keep;
    if (std::fabs(v) < kStopSpeed) v = 0;
    // A coast may step over the edge here; the next frame finds it outside and springs it back.
    x += v * dt;
  };
  axis(p.x, d.velocity.x, r.min.x, r.max.x);
  axis(p.y, d.velocity.y, r.min.y, r.max.y);
  ChangeField(lp.x, p.x);
  ChangeField(lp.y, p.y);
}

}  // namespace eng
