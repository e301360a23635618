#include "game/dressup/SelectionHighlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

namespace game {

void EaseSelection(eng::GameObject* button, float grow, const eng::SpriteRef& frame, bool pressable, float dt) {
  if (!button) return;
  const float t = std::clamp(dt * 10, 0.f, 1.f);
  // Every frame: a change only while the scale still eases (it comes to rest on a float).
  eng::Vec3 s = button->transform().localScale;
  s.x += (grow - s.x) * t;
  s.y += (grow - s.y) * t;
  s.z += (1 - s.z) * t;
  eng::ChangeField(button->transform().localScale, s);
  if (auto* img = button->GetComponent<eng::UIImage>()) eng::ChangeField(img->sprite, frame);
  if (auto* b = button->GetComponent<eng::Button>()) b->SetEnabled(pressable);
}

}  // namespace game
