/*
 * Checks only that device nodes exist by name and opens none of them, so a node the process cannot
 * use still counts.
 */
#include "platform/sdl/GpuDevice.h"

#include <filesystem>

namespace plat {

bool HasGpuDevice(const std::string& devDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(fs::path(devDir) / "nvidia0", ec)) return true;
  // A missing or unreadable folder sets ec, which ends the loop without throwing.
  for (auto it = fs::directory_iterator(fs::path(devDir) / "dri", ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace plat
