#pragma once
// Runs the real program as a user would, its console output kept in a file.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace e2e {

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

inline std::string SourcePath(const std::string& relative) { return std::string(MAKEOVER_SOURCE_DIR) + "/" + relative; }

// A command that runs the game program at `binary` (through the emulator of a cross build).
inline std::string Program(const std::string& binary) {
  std::string emulator = MAKEOVER_EMULATOR;
  return (emulator.empty() ? "" : emulator + " ") + Quote(binary);
}

// The game from the build tree with the checked-in content and `args` appended.
inline std::string GameCommand(const std::string& args) {
  return "MAKEOVER_CONTENT=" + Quote(SourcePath("content")) + " " + Quote(MAKEOVER_LAUNCHER) + " " + args;
}

// Runs `command` through the shell with both output streams in `log`; its exit status,
// or -1 when it did not exit normally (a crash, a signal).
inline int RunLogged(const std::string& command, const std::string& log) {
  int status = std::system((command + " >" + Quote(log) + " 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
