// Another window takes the focus and covers the game's, then goes: the game
// stays paused and draws no frames, yet its window shows its picture again
// instead of what covered it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Xvfb.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr unsigned long kCover = 0x00FF00;

class ExposeTest : public e2e::OnXvfb {
 protected:
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
  }
  // The colour at a point of the screen.
  unsigned long At(int px, int py) {
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), px, py, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }
  Display* x_ = nullptr;
};

TEST_F(ExposeTest, AnUncoveredWindowShowsItsPictureWhilePaused) {
  pid_t game = e2e::StartInWindow(display(), {"--data-dir", dir / "data", "--scene", "02_MainMenu"}, dir / "log");
  ASSERT_GT(game, 0);
  e2e::WindowPlace place = e2e::FindGameWindow(display(), game, dir / "where");
  ASSERT_GT(place.w, 0) << "xdotool (scripts/setup): " << e2e::ReadFile(dir / "where");
  const int wx = place.x, wy = place.y, w = place.w, h = place.h;
  x_ = XOpenDisplay(display().c_str());
  ASSERT_TRUE(x_);
  const int cx = wx + w / 2, cy = wy + h / 2;
  ASSERT_TRUE(e2e::WaitFor([&] { return At(cx, cy) != 0; })) << "the game draws its menu\n" << e2e::ReadFile(dir / "log");

  Window cover = XCreateSimpleWindow(x_, DefaultRootWindow(x_), wx, wy, w, h, 0, 0, kCover);
  XMapRaised(x_, cover);
  XSync(x_, False);
  ASSERT_TRUE(e2e::WaitFor([&] { return At(cx, cy) == kCover; }, 5));
  XSetInputFocus(x_, cover, RevertToPointerRoot, CurrentTime);  // the game loses the focus: it pauses
  XSync(x_, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  XUnmapWindow(x_, cover);
  XSync(x_, False);
  EXPECT_TRUE(e2e::WaitFor([&] { return At(cx, cy) != kCover && At(cx, cy) != 0; }, 3))
      << "the game's window still shows what covered it\n" << e2e::ReadFile(dir / "log");
  kill(game, SIGTERM);
  e2e::WaitForEnd(game);
}

}  // namespace
