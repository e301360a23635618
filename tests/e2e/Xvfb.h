#pragma once
// An X server of a test's own, on a display number it picks itself.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace e2e {

class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char c;
    std::string number;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& display() const { return display_; }  // empty: it did not start

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Where a window is on the screen, in pixels.
struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
  std::string id;  // the window, for xdotool
};

// The window of the game `pid` on `display`, found by xdotool (scripts/setup);
// w is 0 when there is none. `scratch` takes xdotool's answer.
inline WindowPlace FindGameWindow(const std::string& display, pid_t pid, const std::string& scratch) {
  std::string where = "export DISPLAY=" + display + "; xdotool getwindowgeometry --shell \"$(xdotool search --sync --pid " +
                      std::to_string(pid) + " | head -n 1)\"";
  WindowPlace place;
  if (RunLogged(where, scratch) != 0) return place;
  std::istringstream lines(ReadFile(scratch));
  for (std::string line; std::getline(lines, line);) {
    auto value = [&](const char* key) { return line.rfind(key, 0) == 0 ? std::stoi(line.substr(std::string(key).size())) : -1; };
    if (line.rfind("WINDOW=", 0) == 0) place.id = line.substr(7);
    if (int v = value("X="); v >= 0) place.x = v;
    if (int v = value("Y="); v >= 0) place.y = v;
    if (int v = value("WIDTH="); v >= 0) place.w = v;
    if (int v = value("HEIGHT="); v >= 0) place.h = v;
  }
  return place;
}

// Tests of a game in a window: one X server for the suite, a folder for each test.
class OnXvfb : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { xvfb_ = new Xvfb; }
  static void TearDownTestSuite() { delete xvfb_; }
  void SetUp() override {
    if (xvfb_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
  }
  static const std::string& display() { return xvfb_->display(); }

  test::TempDir dir;

 private:
  static inline Xvfb* xvfb_ = nullptr;
};

}  // namespace e2e
