// makeover: the game's entry point.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "game/GameTypes.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

#ifndef MAKEOVER_VERSION
#define MAKEOVER_VERSION "dev"
#endif

namespace {

int Main(int argc, char** argv, app::Options& options) {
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
  eng::Log::SetVerbose(options.verbose);
#ifdef __EMSCRIPTEN__
  // The page's frames come from the browser after main returns: the game stays.
  static app::Game game(options);
#else
  app::Game game(options);
#endif
  return game.Run();
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  int status = Main(argc, argv, options);
#ifdef __EMSCRIPTEN__
  // A script's run, or one that could not start, has ended; a window's goes on.
  if (!options.script.empty() || status != 0) plat::EndOfRun(status);
#endif
  return status;
}
