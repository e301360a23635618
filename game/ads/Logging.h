#pragma once
#include <string>

namespace game {

// The ad code's console: silent while the ad manager's Logs flag is set.
// Safe from the ad network's report thread.
class Logging {
 public:
  static void Log(const std::string& value);
};

}  // namespace game
