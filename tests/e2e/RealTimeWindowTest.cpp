// A play script in a real window (under Xvfb) at the real pace, every frame
// drawn and shown, as a player sees the game: the competition and the winner,
// whose counting and swaying texts open many sizes of a face within one draw.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

TEST(RealTimeWindow, TheCompetitionAndTheWinnerPlayAtThePaceOfTheClock) {
  test::TempDir dir;
  std::string log = dir / "window.log";
  std::string args = "--real-time --fps 30 --seed 1 --scene 06_Dressup --data-dir " + Quote(dir / "data") +
                     " --gallery-dir " + Quote(dir / "pictures") + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/competition_real_time.play"));
  auto started = std::chrono::steady_clock::now();
  int status = e2e::RunLogged("SDL_AUDIODRIVER=dummy xvfb-run -a env " + e2e::GameCommand(args), log);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string out = e2e::ReadFile(log);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  // The script plays about 29 s of game time; unpaced it takes well under one.
  EXPECT_GE(seconds, 28) << "the script ran ahead of the clock";
}

}  // namespace
