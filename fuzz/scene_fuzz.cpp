// Scene files from outside: any text must give a scene or a clear error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/SceneLoader.h"
#include "game/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    eng::Log::SetEcho(false);
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    return true;
  }();
  (void)ready;
  eng::Log::Clear();
  eng::Engine world(MAKEOVER_SOURCE_DIR "/content");
  std::vector<eng::GameObject*> roots;
  if (world.scenes().BuildFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", roots)) {
    world.Begin(roots);
    for (int i = 0; i < 3; ++i) world.Step(1.f / 60);
  }
  eng::TypeRegistry::Instance().ResetAllStatics();
  return 0;
}
