// makeover: the game's entry point.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

#ifndef MAKEOVER_VERSION
#define MAKEOVER_VERSION "dev"
#endif

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "makeover: %s\nTry 'makeover --help' for more information.\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("makeover %s\n", MAKEOVER_VERSION);
    return 0;
  }
  if (options.dumpRegistry) {
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    std::fputs(eng::TypeRegistry::Instance().DumpJson().c_str(), stdout);
    return 0;
  }
  app::Game game(options);
  return game.Run();
}
