/*
 * Switches components on and off, calling the World only for those on a live, active object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/core/World.h"

namespace eng {

Transform* Component::transform() const { return owner_ ? &owner_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && owner_ && owner_->live_ && !owner_->destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  PictureChanges::Mark();
  if (!owner_ || !owner_->live_ || !owner_->activeInHierarchy()) {
    enabled_ = on;
    return;
  }
  if (on) {
    // The flag is set before EnableComponent but cleared after DisableComponent, so the component
    // counts as enabled during both calls.
    enabled_ = true;
    owner_->world().EnableComponent(this);
  } else {
    owner_->world().DisableComponent(this);
    enabled_ = false;
  }
}

}  // namespace eng
