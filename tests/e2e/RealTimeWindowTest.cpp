// A play script in a real window (under Xvfb) at the real pace, every frame
// drawn and shown, as a player sees the game: the competition and the winner,
// whose counting and swaying texts open many sizes of a face within one draw.
// The dress-up before them is only the way there, so it plays unpaced.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;
using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

TEST(RealTimeWindow, TheCompetitionAndTheWinnerPlayAtThePaceOfTheClock) {
  test::TempDir dir;
  std::string args = "--real-time --fps 30 --seed 1 --scene 06_Dressup --data-dir " + Quote(dir / "data") +
                     " --gallery-dir " + Quote(dir / "pictures") + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/competition_real_time.play"));
  // Read as it is printed, so the time the pace starts is seen.
  std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a env " + e2e::GameCommand(args) + " 2>&1";
  auto started = Clock::now();
  FILE* game = popen(command.c_str(), "r");
  ASSERT_NE(game, nullptr);
  std::string out;
  Clock::time_point paced{};
  int pacedLines = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, game)) {
    out += line;
    if (std::string(line).find("playing at the clock's pace from here") != std::string::npos) {
      paced = Clock::now();
      ++pacedLines;
    }
  }
  int status = pclose(game);
  auto ended = Clock::now();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  ASSERT_EQ(pacedLines, 1) << out;
  // The script's dress-up is 20 s of game time, its part from the real-time line on 8.87 s.
  EXPECT_LT(SecondsBetween(started, paced), 19) << "the dress-up before the real-time line kept the clock's pace";
  EXPECT_GE(SecondsBetween(paced, ended), 8.8) << "the competition and the winner ran ahead of the clock";
}

}  // namespace
