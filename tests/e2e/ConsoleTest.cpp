// What a player's terminal shows while the game plays in a window: warnings
// and errors only, unless --verbose asks for the game's own lines.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Xvfb.h"

namespace {

using e2e::ReadFile;

class ConsoleTest : public e2e::OnXvfb {
 protected:
  // The dress-up played through in a window on a sound device that is not there; what it printed.
  std::string PlayDressup(std::vector<std::string> more) {
    std::vector<std::string> args = {"--fps", "30", "--scene", "06_Dressup", "--data-dir", dir / "data",
                                     "--gallery-dir", dir / "pictures", "--script",
                                     e2e::SourcePath("tests/e2e/dressup.play")};
    args.insert(args.end(), more.begin(), more.end());
    pid_t game = e2e::StartInWindow(display(), args, dir / "console.log",
                                    {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99"}});
    int status = e2e::WaitForEnd(game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "console.log");
    return ReadFile(dir / "console.log");
  }
};

TEST_F(ConsoleTest, APlayPrintsOnlyThatThereIsNoSoundDevice) {
  std::string out = PlayDressup({});
  EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line:\n" << out;
  EXPECT_NE(out.find("warning: audio: no sound device"), std::string::npos) << out;
}

TEST_F(ConsoleTest, VerbosePrintsTheGamesOwnLinesAndAlsasToo) {
  std::string out = PlayDressup({"--verbose"});
  EXPECT_NE(out.find("\nNext button of Step_1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nALSA: "), std::string::npos) << out;
  EXPECT_NE(out.find("warning: audio: no sound device"), std::string::npos) << out;
}

}  // namespace
