#pragma once
// Every type registered and the class-level values as a new process has them,
// with a quiet console: where game tests start.
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "game/GameTypes.h"

namespace test {

inline void FreshGameTypes() {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().ResetAllStatics();
}

}  // namespace test
