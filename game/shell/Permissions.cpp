/*
 * Requests the storage permission only when a device exists and lacks it.
 */
#include "game/shell/Permissions.h"

#include "engine/platform/IDevice.h"

namespace game {

void Permissions::OnEnable() {
  eng::IDevice* device = world().device;
  if (device && !device->HasPermission(kWriteStorage)) device->RequestPermission(kWriteStorage);
}

}  // namespace game
