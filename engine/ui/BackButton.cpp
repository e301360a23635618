/*
 * Turns the back key into a click, returning false whenever a tap on the button would not count.
 */
#include "engine/ui/BackButton.h"

#include "engine/run/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastUI.h"

namespace eng {

bool BackButton::OnBack() {
  auto* button = GetComponent<Button>();
  auto* area = GetComponent<Graphic>();
  if (!button || !area || !button->AcceptsPointer()) return false;
  // Only the centre is tested: something covering just an edge does not block the key.
  if (RaycastUI(Runtime::Of(*this), area->ScreenBounds().center()).targetObject != gameObject()) return false;
  button->Click();
  return true;
}

}  // namespace eng
