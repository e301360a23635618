// The random player on the real program, headless: several seeds, one after
// another on one data folder, as successive starts of the game on one device,
// each picking up whatever the last left stored.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

TEST(MonkeyPlay, SeveralSeedsPlayWithoutACrashADeadEndOrAThrowingHandler) {
  test::TempDir dir;
  // Ads fill most requests, as in a window, so interstitials come over the screens it plays.
  std::ofstream(dir / "ads.json") << R"({"default": {"fill": "fill", "latency": 0.5, "rate": 0.9}})";
  // From the first screen (where the ad manager starts), and from the later screens a
  // random player rarely gets far into.
  const std::pair<int, const char*> runs[] = {{1, ""}, {2, ""}, {3, ""}, {4, "05_Spa"}, {5, "06_Dressup"}};
  for (auto [seed, scene] : runs) {
    std::string log = dir / ("monkey-" + std::to_string(seed) + ".log");
    std::string args = "--headless --monkey 600 --seed " + std::to_string(seed) + " --data-dir " +
                       Quote(dir / "data") + " --gallery-dir " + Quote(dir / "pictures") + " --ads " +
                       Quote(dir / "ads.json");
    if (*scene) args += std::string(" --scene ") + scene;
    std::string out;
    int status = e2e::RunLogged(e2e::GameCommand(args), log);
    out = e2e::ReadFile(log);
    ASSERT_EQ(status, 0) << "seed " << seed << ":\n" << out;
    EXPECT_NE(out.find("monkey: done: 6"), std::string::npos) << out;
    EXPECT_EQ(out.find(" threw "), std::string::npos) << "seed " << seed << ":\n" << out;
  }
}

// The same in a real window with a mixer playing (on SDL's dummy sound driver): every frame
// drawn and shown, sound switched on and off, the window left and returned to.
TEST(MonkeyPlay, AWindowWithSoundPlaysToo) {
  test::TempDir dir;
  std::string log = dir / "window.log";
  std::string args = "--monkey 120 --seed 6 --data-dir " + Quote(dir / "data") + " --gallery-dir " +
                     Quote(dir / "pictures");
  int status = e2e::RunLogged("SDL_AUDIODRIVER=dummy xvfb-run -a env " + e2e::GameCommand(args), log);
  std::string out = e2e::ReadFile(log);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("monkey: done: "), std::string::npos) << out;
  EXPECT_EQ(out.find("no sound device"), std::string::npos) << out;
  EXPECT_EQ(out.find(" threw "), std::string::npos) << out;
}

}  // namespace
