#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::string dataDir;        // empty: the platform's preference folder
  bool headless = false;
  bool softwareRenderer = false;  // a window on SDL's software renderer
  bool drawEveryFrame = false;  // headless: draw each frame as a window does, not only those read
  bool checkStillFrames = false;  // frames shown again unchanged are built anew too, and compared
  std::string script;
  bool realTime = false;      // a window's script at the pace of --fps, every frame drawn
  float monkey = 0;           // > 0: a random player plays this many seconds of game time
  std::optional<uint64_t> seed;
  std::optional<int> fps;     // empty: what a script's header says, else 60
  std::string scene;          // empty: a script header's scene, else the first scene of the game
  int width = 540, height = 960;
  std::string screenshotDir;  // relative screenshot names are put here
  std::string galleryDir;     // empty: the user's pictures folder
  std::string adsFile;        // empty: ads.json in the data folder, if there is one
  std::string record;         // the window session is written to this play script
  bool recordChecks = false;  // the recording ends with what the session reached, as expectations
  std::string promoBase;      // empty: promotions come from the studio's own host
  bool verbose = false;       // the game's own console lines are printed too, not only warnings and errors
  bool help = false, version = false;
  bool dumpRegistry = false;  // print the behaviour types, fields and handlers as JSON
};

// False with a message in `error` for an unknown flag or a bad value.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
// --help's text: the synopsis after "Usage: ", then every option with what it does.
std::string Usage();
// The forms of the command line, each starting "makeover ", as the README shows them.
std::string Synopsis();

}  // namespace app
