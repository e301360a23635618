#include "app/CommandLine.h"

#include "app/OptionTable.h"

namespace app {

namespace {
// The row for `name` ("--seed" or "-V"), or null.
const OptionSpec* Find(const std::string& name) {
  for (const OptionSpec& spec : OptionTable())
    if (name == spec.name || (spec.shortName && name == spec.shortName)) return &spec;
  return nullptr;
}

// A recording is of a player in a window; a script or a headless run has no player to record.
bool CheckRecording(const Options& o, std::string& error) {
  if (o.recordChecks && o.record.empty()) error = "--record-checks needs --record FILE";
  else if (!o.record.empty() && (o.headless || !o.script.empty()))
    error = "--record records a player in the window; it cannot be combined with --headless or --script";
  return error.empty();
}
}  // namespace

bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i], value;
    // GNU's long form with the value in the same word: --scene=NAME.
    size_t equals = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    bool inlineValue = equals != std::string::npos;
    if (inlineValue) {
      value = a.substr(equals + 1);
      a.resize(equals);
    }
    const OptionSpec* spec = Find(a);
    if (!spec) {
      error = "unknown option \"" + a + "\"";
      return false;
    }
    if (!spec->value && inlineValue) {
      error = a + " takes no value";
      return false;
    }
    if (spec->value && !inlineValue) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      value = argv[++i];
    }
    if (!spec->apply(out, value, error)) return false;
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
