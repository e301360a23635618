/*
 * Holds the table of command-line options and the setters its rows point to. A setter turns the
 * option's text into a field of Options; those that check their value write a message and return
 * false before touching the field, so a refused value leaves the options as they were. Free text
 * and switches share two templates, instantiated once per field, and numbers go through one
 * range-checked parser.
 */
#include "app/OptionTable.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace app {

namespace {

// Succeeds only if the number runs to the end of the text and lies from lo to hi, both included:
// "12x" stops at the 'x' and is refused. Leading blanks and a sign pass, as strtoll takes them.
// Except for an empty text, v is written even on failure, so callers must test the result before
// using it.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
  if (s.empty()) return false;
  // strtoll sets errno when a number overflows but does not clear it on success, so an older error
  // would make a good number fail.
  errno = 0;
  char* end = nullptr;
  v = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0' && v >= lo && v <= hi;
}

// The field is a template argument, so each instantiation is a plain function that fits
// OptionSpec::apply. Any text is accepted, an empty one too.
template <std::string Options::*field>
bool SetText(Options& o, const std::string& v, std::string&) {
  o.*field = v;
  return true;
}

// Can only turn a switch on, so giving it twice changes nothing.
template <bool Options::*field>
bool SetFlag(Options& o, const std::string&, std::string&) {
  o.*field = true;
  return true;
}

bool SetPromoBase(Options& o, const std::string& value, std::string& error) {
  std::string v = value;
  if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
    error = "--promo-base needs an http:// or https:// address, not \"" + v + "\"";
    return false;
  }
  while (v.size() > 1 && v.back() == '/') v.pop_back();
  // Stored without its trailing slashes: an address ending in "/x//" is kept ending in "/x".
  o.promoBase = v;
  return true;
}

// The parser works in signed numbers, so the largest seed is INT64_MAX, not the top of uint64_t.
// Negative numbers are refused, so the cast keeps the value.
bool SetSeed(Options& o, const std::string& v, std::string& error) {
  long long n = 0;
  if (!ParseInt(v, 0, INT64_MAX, n)) {
    error = "--seed needs a whole number >= 0, not \"" + v + "\"";
    return false;
  }
  o.seed = static_cast<uint64_t>(n);
  return true;
}

bool SetMonkey(Options& o, const std::string& v, std::string& error) {
  long long n = 0;
  // Whole seconds, at most a week of game time: enough for any soak and bounded for the frame count.
  if (!ParseInt(v, 1, 7 * 24 * 3600, n)) {
    error = "--monkey needs whole seconds from 1 to 604800, not \"" + v + "\"";
    return false;
  }
  // Exact: a float holds every whole number up to 16777216, far above the 604800 allowed here.
  o.monkey = static_cast<float>(n);
  return true;
}

// Zero is refused, so a rate stored here can be divided by to get a step length.
bool SetFps(Options& o, const std::string& v, std::string& error) {
  long long n = 0;
  if (!ParseInt(v, 1, 1000, n)) {
    error = "--fps needs a whole number from 1 to 1000, not \"" + v + "\"";
    return false;
  }
  o.fps = static_cast<int>(n);
  return true;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. The npos test has to come first: npos + 1 wraps to 0, so a plain "640" would
// otherwise be read as both width and height. Both sides are parsed before either is stored.
bool SetSize(Options& o, const std::string& v, std::string& error) {
  size_t x = v.find('x');
  long long w = 0, h = 0;
  // Beyond 4096 a side no display shows it whole and every frame takes seconds to draw.
  if (x == std::string::npos || !ParseInt(v.substr(0, x), 100, 4096, w) || !ParseInt(v.substr(x + 1), 100, 4096, h)) {
    error = "--size needs WIDTHxHEIGHT in pixels (each 100 to 4096), not \"" + v + "\"";
    return false;
  }
  o.width = static_cast<int>(w);
  o.height = static_cast<int>(h);
  return true;
}

// Row order is the order of the synopsis and of the help text. A `within` must equal another row's
// name exactly, or the option drops out of the synopsis, since only its outer option prints it
// there. It affects the display alone: the setters here do not check that the outer option was
// given.
const OptionSpec kOptions[] = {
    {"--data-dir", nullptr, "DIR", nullptr, false,
     "where settings and data live, the raster cache too (default: the data\n"
     "folder under $XDG_DATA_HOME or ~/.local/share, the cache under ~/.cache);\n"
     "one copy of the game at a time: a second one on the folder exits with status 2",
     SetText<&Options::dataDir>},
    {"--headless", nullptr, nullptr, nullptr, false,
     "no window and no audio device; fixed time step, as fast as it can;\n"
     "draws off screen only the frames that are read (screenshots);\n"
     "needs --script or --monkey",
     SetFlag<&Options::headless>},
    {"--draw-every-frame", nullptr, nullptr, "--headless", false, "with --headless: draw every frame, as a window does",
     SetFlag<&Options::drawEveryFrame>},
    {"--check-still-frames", nullptr, nullptr, nullptr, false,
     "build every frame that is shown again unchanged anew as well, and report\n"
     "on the console where the two differ (a test of the game itself)",
     SetFlag<&Options::checkStillFrames>},
    {"--script", nullptr, "FILE", nullptr, false,
     "play the commands of FILE, then exit (0: all expectations held, 1: one failed);\n"
     "the seed, scene, fps and stored settings of its header apply unless given here",
     SetText<&Options::script>},
    {"--real-time", nullptr, nullptr, "--script", false,
     "with --script in a window: play at the real pace of --fps, drawing every\n"
     "frame as a player's window does, from the script's real-time line if it has\n"
     "one (without it a window's script runs unpaced)",
     SetFlag<&Options::realTime>},
    {"--seed", nullptr, "N", nullptr, false, "seed of the game's random draws", SetSeed},
    {"--fps", nullptr, "N", nullptr, false, "frames per second of the fixed step (default 60)", SetFps},
    {"--scene", nullptr, "NAME", nullptr, false, "start in scene NAME instead of the splash screen", SetText<&Options::scene>},
    {"--size", nullptr, "WxH", nullptr, false, "window size in pixels (default 540x960)", SetSize},
    {"--screenshot-dir", nullptr, "DIR", nullptr, false,
     "folder for the screenshots a script takes (default: a new temporary one)", SetText<&Options::screenshotDir>},
    {"--software-renderer", nullptr, nullptr, nullptr, false, "draw the window on the CPU even when a GPU is at hand",
     SetFlag<&Options::softwareRenderer>},
    {"--gallery-dir", nullptr, "DIR", nullptr, false,
     "folder whose albums hold the photos (default: the user's pictures folder)", SetText<&Options::galleryDir>},
    {"--ads", nullptr, "FILE", nullptr, false,
     "how the simulated ad network fills each ad unit (JSON; default: ads.json\n"
     "in the data folder if there is one; headless fills nothing, a window most)",
     SetText<&Options::adsFile>},
    {"--record", nullptr, "FILE", nullptr, false,
     "write what the player does in the window to FILE, a play script that\n"
     "replays it with --headless --script FILE (written as it goes, each second)",
     SetText<&Options::record>},
    {"--record-checks", nullptr, nullptr, "--record", false,
     "with --record: end the recording with the final scene, the state of the\n"
     "objects the player touched and the stored settings, as expectations",
     SetFlag<&Options::recordChecks>},
    {"--promo-base", nullptr, "URL", nullptr, false,
     "fetch the promotion panels' pictures and links from URL instead of the\n"
     "studio's host (scripts/promo-server serves samples on this machine)",
     SetPromoBase},
    {"--verbose", nullptr, nullptr, nullptr, false,
     "print the game's own console lines too (without it: warnings and errors,\n"
     "each once, and what was asked for, such as a random player's progress)",
     SetFlag<&Options::verbose>},
    {"--monkey", nullptr, "SECONDS", nullptr, false,
     "a random player plays this much game time (seeded by --seed), then exits;\n"
     "status 1 when it finds no way forward",
     SetMonkey},
    {"--help", "-h", nullptr, nullptr, true, "print this help and exit", SetFlag<&Options::help>},
    {"--version", "-V", nullptr, nullptr, true, "print the version and exit", SetFlag<&Options::version>},
    {"--dump-registry", nullptr, nullptr, nullptr, true,
     "print every component type with its scene fields and handlers as JSON", SetFlag<&Options::dumpRegistry>},
};

}  // namespace

std::span<const OptionSpec> OptionTable() { return kOptions; }

}  // namespace app
