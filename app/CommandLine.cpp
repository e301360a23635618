#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace app {

const char* Usage() {
  return "usage: makeover [--data-dir DIR] [--headless [--draw-every-frame]] [--script FILE [--real-time]]\n"
         "                [--seed N] [--fps N] [--scene NAME] [--size WxH] [--screenshot-dir DIR]\n"
         "                [--software-renderer] [--gallery-dir DIR] [--ads FILE] [--record FILE [--record-checks]]\n"
         "                [--promo-base URL]\n"
         "                [--monkey SECONDS]\n"
         "       makeover --help | --version | --dump-registry\n"
         "\n"
         "  --data-dir DIR        where settings and data live, the raster cache too (default: the data\n"
         "                        folder under $XDG_DATA_HOME or ~/.local/share, the cache under ~/.cache)\n"
         "  --headless            no window and no audio device; fixed time step, as fast as it can;\n"
         "                        draws off screen only the frames that are read (screenshots);\n"
         "                        needs --script or --monkey\n"
         "  --draw-every-frame    with --headless: draw every frame, as a window does\n"
         "  --script FILE         play the commands of FILE, then exit (0: all expectations held, 1: one failed);\n"
         "                        the seed, scene, fps and stored settings of its header apply unless given here\n"
         "  --real-time           with --script in a window: play at the real pace of --fps, drawing every\n"
         "                        frame as a player's window does (without it a window's script runs unpaced)\n"
         "  --monkey SECONDS      a random player plays this much game time (seeded by --seed), then exits;\n"
         "                        status 1 when it finds no way forward\n"
         "  --seed N              seed of the game's random draws\n"
         "  --fps N               frames per second of the fixed step (default 60)\n"
         "  --scene NAME          start in scene NAME instead of the splash screen\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --screenshot-dir DIR  folder for the screenshots a script takes (default: a new temporary one)\n"
         "  --software-renderer   draw the window on the CPU even when a GPU is at hand\n"
         "  --gallery-dir DIR     folder whose albums hold the photos (default: the user's pictures folder)\n"
         "  --ads FILE            how the simulated ad network fills each ad unit (JSON; default: ads.json\n"
         "                        in the data folder if there is one; headless fills nothing, a window most)\n"
         "  --record FILE         write what the player does in the window to FILE, a play script that\n"
         "                        replays it with --headless --script FILE (written as it goes, each second)\n"
         "  --record-checks       with --record: end the recording with the final scene, the state of the\n"
         "                        objects the player touched and the stored settings, as expectations\n"
         "  --promo-base URL      fetch the promotion panels' pictures and links from URL instead of the\n"
         "                        studio's host (scripts/promo-server serves samples on this machine)\n"
         "  --dump-registry       print every component type with its scene fields and handlers as JSON\n";
}

static bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  v = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0' && v >= lo && v <= hi;
}

// A recording is of a player in a window; a script or a headless run has no player to record.
static bool CheckRecording(const Options& o, std::string& error) {
  if (o.recordChecks && o.record.empty()) error = "--record-checks needs --record FILE";
  else if (!o.record.empty() && (o.headless || !o.script.empty()))
    error = "--record records a player in the window; it cannot be combined with --headless or --script";
  return error.empty();
}

bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--dump-registry") {
      out.dumpRegistry = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--software-renderer") {
      out.softwareRenderer = true;
    } else if (a == "--draw-every-frame") {
      out.drawEveryFrame = true;
    } else if (a == "--real-time") {
      out.realTime = true;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--screenshot-dir") {
      if (!value(out.screenshotDir)) return false;
    } else if (a == "--gallery-dir") {
      if (!value(out.galleryDir)) return false;
    } else if (a == "--ads") {
      if (!value(out.adsFile)) return false;
    } else if (a == "--record") {
      if (!value(out.record)) return false;
    } else if (a == "--record-checks") {
      out.recordChecks = true;
    } else if (a == "--promo-base") {
      if (!value(v)) return false;
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        error = "--promo-base needs an http:// or https:// address, not \"" + v + "\"";
        return false;
      }
      while (v.size() > 1 && v.back() == '/') v.pop_back();
      out.promoBase = v;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseInt(v, 0, INT64_MAX, n)) {
        error = "--seed needs a whole number >= 0, not \"" + v + "\"";
        return false;
      }
      out.seed = static_cast<uint64_t>(n);
    } else if (a == "--monkey") {
      if (!value(v)) return false;
      // Whole seconds, at most a week of game time: enough for any soak and bounded for the frame count.
      if (!ParseInt(v, 1, 7 * 24 * 3600, n)) {
        error = "--monkey needs whole seconds from 1 to 604800, not \"" + v + "\"";
        return false;
      }
      out.monkey = static_cast<float>(n);
    } else if (a == "--fps") {
      if (!value(v)) return false;
      if (!ParseInt(v, 1, 1000, n)) {
        error = "--fps needs a whole number from 1 to 1000, not \"" + v + "\"";
        return false;
      }
      out.fps = static_cast<int>(n);
    } else if (a == "--size") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      long long w = 0, h = 0;
      // Beyond 4096 a side no display shows it whole and every frame takes seconds to draw.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), 100, 4096, w) ||
          !ParseInt(v.substr(x + 1), 100, 4096, h)) {
        error = "--size needs WIDTHxHEIGHT in pixels (each 100 to 4096), not \"" + v + "\"";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  if (out.monkey > 0 && !out.script.empty()) {
    error = "--monkey and --script both drive the game; give one";
    return false;
  }
  // A window without a script is a player's, in real time already; headless has no wall clock to keep.
  if (out.realTime && (out.script.empty() || out.headless)) {
    error = "--real-time paces a window's --script; it needs --script FILE and no --headless";
    return false;
  }
  if (!CheckRecording(out, error)) return false;
  // With no window and nothing to drive it, a headless run would step frames for ever.
  if (out.headless && out.script.empty() && out.monkey <= 0 && !out.help && !out.version && !out.dumpRegistry) {
    error = "--headless needs --script FILE or --monkey SECONDS to play (there is no player without a window)";
    return false;
  }
  return true;
}

}  // namespace app
