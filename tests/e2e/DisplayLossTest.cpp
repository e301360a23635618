// The display takes the window away while the player is on the menu, the
// music just switched off: the window destroyed from outside (as xdotool's
// windowclose does), or the connection to the display cut (windowkill). Xlib
// would end the process on the spot; the game says why, ends with its own
// status and the switch is on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Game.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Xvfb.h"

namespace {

struct Loss {
  const char* how;
  const char* xdotool;  // the command given the game's window
  const char* line;     // what the game says as it ends
};

class DisplayLossTest : public e2e::OnXvfb, public ::testing::WithParamInterface<Loss> {};

TEST_P(DisplayLossTest, TheGameSaysWhyAndKeepsTheSwitch) {
  std::ofstream(dir / "feed.txt") << "1500 down 59 120\n1600 up 59 120\n";  // the menu's music switch
  pid_t game = e2e::StartInWindow(display(), {"--data-dir", dir / "data", "--scene", "02_MainMenu"},
                                  dir / "log", {{"MAKEOVER_FEED_EVENTS", dir / "feed.txt"}});
  ASSERT_GT(game, 0);
  // On disk while the game still runs, not only as it ends.
  auto music = [&] { return e2e::StoredSetting(dir / "data", "BGSound"); };
  EXPECT_TRUE(e2e::WaitFor([&] { return music() == 1; })) << e2e::ReadFile(dir / "log");
  std::string take = "export DISPLAY=" + display() + "; xdotool " + GetParam().xdotool +
                     " \"$(xdotool search --sync --pid " + std::to_string(game) + " | head -n 1)\"";
  EXPECT_EQ(e2e::RunLogged(take, dir / "xdotool.log"), 0)
      << "xdotool (scripts/setup): " << e2e::ReadFile(dir / "xdotool.log");
  int status = e2e::WaitForEnd(game);
  std::string log = e2e::ReadFile(dir / "log");
  ASSERT_TRUE(WIFEXITED(status)) << log;
  EXPECT_EQ(WEXITSTATUS(status), app::Game::kDisplayLost) << log;
  EXPECT_NE(log.find(GetParam().line), std::string::npos) << log;
  EXPECT_EQ(log.find("X Error of failed request"), std::string::npos) << "Xlib's own handler had the error\n" << log;
  EXPECT_EQ(music(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DisplayLossTest,
    // Which call meets the missing window first (and so the error's words) depends on the drawing.
    ::testing::Values(Loss{"WindowDestroyed", "windowclose", "the window was lost (X error: "},
                      Loss{"ConnectionCut", "windowkill", "the connection to the display was lost; settings saved"}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
