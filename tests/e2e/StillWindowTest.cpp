// A window standing still shows its last frame without building it again and
// without SDL looking at the display while nothing comes from it. A click
// from the X server still reaches the game then, and what it changes shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Xvfb.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class StillWindowTest : public e2e::OnXvfb {
 protected:
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
  }
  // The window's pixels on a coarse grid: enough to see a new girl on the stage.
  std::vector<unsigned long> Grid(const e2e::WindowPlace& w) {
    std::vector<unsigned long> out;
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), w.x, w.y, w.w, w.h, AllPlanes, ZPixmap);
    if (!image) return out;
    for (int y = 0; y < w.h; y += 16)
      for (int x = 0; x < w.w; x += 16) out.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
  }
  Display* x_ = nullptr;
};

TEST_F(StillWindowTest, AClickOnAScreenAtRestReachesTheGameAndShows) {
  pid_t game = e2e::StartInWindow(display(),
                                  {"--verbose", "--data-dir", dir / "data", "--scene", "04_CharacterSelection", "--size", "540x960"},
                                  dir / "log", {{"MAKEOVER_OFFLINE", "1"}});
  ASSERT_GT(game, 0);
  e2e::WindowPlace window = e2e::FindGameWindow(display(), game, dir / "where");
  ASSERT_GT(window.w, 0) << "xdotool (scripts/setup): " << e2e::ReadFile(dir / "where");
  x_ = XOpenDisplay(display().c_str());
  ASSERT_TRUE(x_);
  auto log = [&] { return e2e::ReadFile(dir / "log"); };
  ASSERT_TRUE(e2e::WaitFor([&] { return log().find("Current Player On Screen : 0") != std::string::npos; }, 20)) << log();
  // At rest: two looks a while apart see the same picture.
  std::vector<unsigned long> before;
  ASSERT_TRUE(e2e::WaitFor([&] {
    before = Grid(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return !before.empty() && Grid(window) == before;
  }, 20)) << "the screen comes to rest";

  // The next button, right of the stage (design 970, 1000 of 1080 x 1920).
  std::string click = "export DISPLAY=" + display() + "; xdotool mousemove --window " + window.id + " 485 500 click 1";
  ASSERT_EQ(e2e::RunLogged(click, dir / "click"), 0) << e2e::ReadFile(dir / "click");
  EXPECT_TRUE(e2e::WaitFor([&] { return log().find("Current Player On Screen : 1") != std::string::npos; }, 5))
      << "the click did not reach the game\n" << log();
  EXPECT_TRUE(e2e::WaitFor([&] { return Grid(window) != before; }, 5)) << "the window still shows the first girl";
  kill(game, SIGTERM);
  e2e::WaitForEnd(game);
}

}  // namespace
