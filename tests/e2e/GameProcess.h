#pragma once
// Runs the real program as a user would, its console output kept in a file.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/support/Files.h"

namespace e2e {

using test::Quote;
using test::ReadFile;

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

// An integer setting in the settings file of the data folder `data`; -1 while
// there is no readable file or no such integer.
inline int StoredSetting(const std::string& data, const std::string& key) {
  auto j = nlohmann::json::parse(ReadFile(data + "/settings.json"), nullptr, false);
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : -1;
}

// Starts the game program from the build tree with the checked-in content in a
// window on `display`, without sound, with `args`, the variables `env` and
// both output streams in `log`; its process id.
inline pid_t StartInWindow(const std::string& display, std::vector<std::string> args, const std::string& log,
                           const std::vector<std::pair<std::string, std::string>>& env = {}) {
  args.insert(args.begin(), MAKEOVER_LAUNCHER);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    freopen(log.c_str(), "w", stdout);
    dup2(fileno(stdout), fileno(stderr));
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MAKEOVER_CONTENT", SourcePath("content").c_str(), 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // A cross build's launcher starts the emulator in this same process, so signals still reach the game.
    execv(MAKEOVER_LAUNCHER, argv.data());
    _exit(127);
  }
  return child;
}

// Polls `done` until it holds (true) or `seconds` pass (false).
inline bool WaitFor(const std::function<bool()>& done, int seconds = 60) {
  for (int i = 0; i < seconds * 20; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
    if (done()) return true;
  return false;
}

// Waits for a game started with StartInWindow to end by itself; its wait
// status. One still running after a minute is killed (so it did not exit).
inline int WaitForEnd(pid_t child) {
  int status = 0;
  if (!WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; })) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  return status;
}

}  // namespace e2e
