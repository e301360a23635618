#pragma once
#include <memory>
#include <string>

#include "engine/run/Runtime.h"

namespace eng {

// The runtime with the engine's own frame systems: what the game, its tests
// and its tools start.
class Engine : public Runtime {
 public:
  explicit Engine(std::string contentDir = "", std::string dataDir = "", Services services = {},
                  std::unique_ptr<MainThreadQueue> queue = nullptr);
};

}  // namespace eng
