#include "game/photo/CaptureName.h"

namespace game {

std::string CaptureFileName(const std::string& prefix, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return prefix + stamp + ".png";
}

}  // namespace game
