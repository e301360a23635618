#include "engine/input/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Canvas.h"
#include "engine/run/Runtime.h"

namespace eng {

namespace {

// In reverse drawing order: what is drawn last is offered the press first.
bool Offer(GameObject* o) {
  if (!o->activeInHierarchy()) return false;
  const auto& kids = o->transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Offer((*it)->gameObject)) return true;
  const auto& own = o->components();
  for (auto it = own.rbegin(); it != own.rend(); ++it)
    if (auto* t = dynamic_cast<BackTarget*>(it->get()); t && (*it)->isActiveAndEnabled() && t->OnBack()) return true;
  return false;
}

}  // namespace

bool DispatchBack(Runtime& world) {
  for (GameObject* c : CanvasesTopFirst(world))
    if (Offer(c)) return true;
  return false;
}

void PressKey(Runtime& world, Key key) {
  PictureChanges::Mark();  // a field or a back handler acts on it at once
  if (!KeyboardFocus::Press(key) && key == Key::Escape) world.pointer().Back();
}

}  // namespace eng
