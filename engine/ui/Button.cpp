#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/PictureChanges.h"

namespace eng {

namespace {
constexpr float kReleaseRate = 30;  // per second: back to rest in about a tenth of a second
}

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

void Button::Click() {
  if (!interactable) return;
  onClick.Invoke();
}

void Button::OnUIPress(Vec2) {
  if (!press_->popping) press_->rest = transform()->localScale;
  press_->down = true;
  press_->popping = true;
  SetAnimates(true);
  // The press shows in the frame it happens, even when the release follows at once.
  transform()->localScale = press_->rest * kPressedScale;
}

void Button::OnUIRelease(Vec2, bool inside) {
  press_->down = false;
  if (inside) Click();
}

void Button::OnDisable() {
  // Hidden mid-press: come back at rest, not shrunk.
  if (press_->popping) transform()->localScale = press_->rest;
  press_->down = press_->popping = false;
}

void Button::Animate(float dt) {
  // At rest a button has nothing to animate: the frame leaves it out until the next press.
  if (!press_->popping) return SetAnimates(false);
  PictureChanges::Mark();
  Vec3& s = transform()->localScale;
  if (press_->down) {
    s = press_->rest * kPressedScale;
    return;
  }
  s = Vec3::Lerp(s, press_->rest, 1 - std::exp(-kReleaseRate * dt));
  Vec3 d = s - press_->rest;
  if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) < 1e-3f) {
    s = press_->rest;
    press_->popping = false;
  }
}

}  // namespace eng
