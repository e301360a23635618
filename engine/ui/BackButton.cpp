#include "engine/ui/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool BackButton::OnBack() {
  auto* button = gameObject()->GetComponent<Button>();
  auto* area = gameObject()->GetComponent<Graphic>();
  if (!button || !area || !button->AcceptsPointer()) return false;
  if (RaycastUI(gameObject()->world(), area->ScreenBounds().center()).targetObject != gameObject()) return false;
  button->Click();
  return true;
}

}  // namespace eng
