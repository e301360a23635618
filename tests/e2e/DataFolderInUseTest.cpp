// Two copies of the game on one data folder: the one started second does not
// start, so it cannot write its own settings over those of the first. The
// folder is free again once the first ends, even when it is killed outright.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Xvfb.h"

namespace {

using e2e::Quote;

class DataFolderInUseTest : public e2e::OnXvfb {
 protected:
  int StoredMusic() { return e2e::StoredSetting(dir / "data", "BGSound"); }

  // A headless copy on the same folder that switches the music on again; its exit status.
  int SecondCopy(const std::string& log) {
    std::ofstream(dir / "on.play") << "frames 2\ntap MusicOff\nexpect-setting BGSound 0\n";
    return e2e::RunLogged(e2e::GameCommand("--headless --scene 02_MainMenu --data-dir " + Quote(dir / "data") +
                                           " --script " + Quote(dir / "on.play")),
                          log);
  }
};

TEST_F(DataFolderInUseTest, TheSecondCopyIsRefusedUntilTheFirstHasEnded) {
  std::ofstream(dir / "feed.txt") << "1500 down 59 120\n1600 up 59 120\n";  // the menu's music switch: off
  pid_t first = e2e::StartInWindow(display(), {"--data-dir", dir / "data", "--scene", "02_MainMenu"},
                                   dir / "first.log", {{"MAKEOVER_FEED_EVENTS", dir / "feed.txt"}});
  ASSERT_GT(first, 0);
  ASSERT_TRUE(e2e::WaitFor([&] { return StoredMusic() == 1; })) << e2e::ReadFile(dir / "first.log");

  EXPECT_EQ(SecondCopy(dir / "second.log"), 2) << e2e::ReadFile(dir / "second.log");
  EXPECT_NE(e2e::ReadFile(dir / "second.log").find("the data folder " + dir / "data" + " is in use by another copy"),
            std::string::npos)
      << e2e::ReadFile(dir / "second.log");
  EXPECT_EQ(StoredMusic(), 1) << "the first copy's switch";

  // Killed outright, the first copy leaves no lock behind.
  kill(first, SIGKILL);
  e2e::WaitForEnd(first);
  EXPECT_EQ(SecondCopy(dir / "third.log"), 0) << e2e::ReadFile(dir / "third.log");
  EXPECT_EQ(StoredMusic(), 0);
}

}  // namespace
