/*
 * Moves an object up one canvas unit per second; past the top it returns to the bottom, raises the
 * number on its first child's label and takes a random colour.
 */
#include "game/effects/CatMove.h"

#include <charconv>

#include "engine/core/Transform.h"
#include "engine/run/Random.h"
#include "engine/run/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

void CatMove::Update() {
  eng::Transform& t = *transform();
  eng::Vec3 p = t.position();
  t.SetPosition({p.x, p.y + world().time().deltaTime * kCanvasPixelsPerUnit, 0});
  if (t.position().y > kTop * kCanvasPixelsPerUnit) Wrap();
}

void CatMove::Wrap() {
  eng::Transform& t = *transform();
  if (eng::Transform* child = t.GetChild(0))
    if (auto* label = eng::ComponentOf<eng::Text>(child->gameObject)) {
      int count = 0;
      // Text that does not start with a number leaves count at 0, so the label becomes 1; "41"
      // becomes "42".
      std::from_chars(label->text.data(), label->text.data() + label->text.size(), count);
      label->text = std::to_string(count + 1);
    }
  if (auto* image = GetComponent<eng::UIImage>()) image->color = world().random().ColorHSV(0, 1, 0, 1, 0, 1);
  t.SetPosition({t.position().x, kBottom * kCanvasPixelsPerUnit, 0});
}

}  // namespace game
