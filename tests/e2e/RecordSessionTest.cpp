// A player's session in a real window (under Xvfb), its input coming through
// SDL's event queue, recorded with --record and replayed headless: the replay
// reaches the same scene and stored settings, also from a recording cut off by
// a kill, and one in which promotion pictures and links were downloaded from a
// server that the replay no longer has.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PromoSamples.h"
#include "tests/e2e/Xvfb.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using e2e::WaitFor;
using test::ReadFile;

// The window's input, in window pixels (the window is half the design size):
// past the splash, a swipe over the flags, once they stop a flag of the
// scrolled list (one not chosen by default), the name tab, a name typed and
// corrected, the save button that leads to the main menu.
constexpr const char* kPlayerInput =
    "4000 down 270 700\n4050 move 270 660\n4100 move 272 610\n4150 move 275 560\n4200 up 275 560\n"
    "6000 down 270 623\n6100 up 270 623\n"
    "6600 down 355 334\n6700 up 355 334\n"
    "7100 text Mia\n7200 key backspace\n7300 text a Rose\n"
    "7900 down 270 899\n8000 up 270 899\n";

class RecordSessionTest : public e2e::OnXvfb {
 protected:
  // Starts the game in a window on our display, recording to recording.play.
  pid_t StartRecording(const std::string& feed, std::vector<std::string> more = {}) {
    std::ofstream(dir / "feed.txt") << feed;
    std::vector<std::string> args = {"--verbose", "--data-dir", dir / "window", "--record", dir / "recording.play",
                                     "--record-checks"};
    args.insert(args.end(), more.begin(), more.end());
    return e2e::StartInWindow(display(), args, dir / "window.log",
                              {{"MAKEOVER_FEED_EVENTS", dir / "feed.txt"}, {"MAKEOVER_OPENER", opener}});
  }

  bool ReachedTheMenu() { return ReadFile(dir / "window.log").find("CurrentCountrySelected :") != std::string::npos; }

  // Replays the recording headless on a fresh data folder; its exit status.
  int Replay(const std::string& script) {
    return e2e::RunLogged("MAKEOVER_OPENER=" + e2e::Quote(opener) + " " +
                              e2e::GameCommand("--headless --data-dir " + e2e::Quote(dir / "replay") + " --script " +
                                               e2e::Quote(script)),
                          dir / "replay.log");
  }

  void ExpectTheSameStoredSettings() {
    std::string window = ReadFile(dir / "window/settings.json");
    EXPECT_NE(window.find("\"CountrySelectedPanel\": 1"), std::string::npos) << window;
    EXPECT_EQ(window.find("\"CurrentCountrySelected\": 0"), std::string::npos) << "the flag after the swipe\n" << window;
    EXPECT_EQ(ReadFile(dir / "replay/settings.json"), window);
  }

  std::string opener = dir / "opener", opened = dir / "opened";
};

struct Ending {
  const char* how;
  const char* feed;     // appended to the player's input
  int signal;           // sent once the menu is reached; 0: none
  int status;           // the window's exit status
  const char* touched;  // a check the recording ends with, of an object the player pressed
};

class RecordSessionEndTest : public RecordSessionTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RecordSessionEndTest, ReplaysHeadlessToTheSameSceneAndSettings) {
  pid_t child = StartRecording(std::string(kPlayerInput) + GetParam().feed);
  ASSERT_GT(child, 0);
  if (GetParam().signal) {
    bool reached = WaitFor([&] { return ReachedTheMenu(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(child, GetParam().signal);
    EXPECT_TRUE(reached) << ReadFile(dir / "window.log");
  }
  int status = e2e::WaitForEnd(child);
  ASSERT_TRUE(WIFEXITED(status)) << ReadFile(dir / "window.log");
  EXPECT_EQ(WEXITSTATUS(status), GetParam().status) << ReadFile(dir / "window.log");

  std::string recording = ReadFile(dir / "recording.play");
  EXPECT_NE(recording.find("\nexpect-scene \"02_MainMenu\"\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\ntype \"Mia\"\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nmove-to "), std::string::npos) << recording;
  EXPECT_NE(recording.find(GetParam().touched), std::string::npos) << recording;
  EXPECT_EQ(Replay(dir / "recording.play"), 0) << ReadFile(dir / "replay.log") << recording;
  ExpectTheSameStoredSettings();
}

INSTANTIATE_TEST_SUITE_P(Endings, RecordSessionEndTest,
                         // Closed once the menu's ad overlay has gone and the music is switched off there.
                         ::testing::Values(Ending{"WindowClosed", "12800 down 59 120\n12900 up 59 120\n14000 close\n", 0,
                                                  0, "\nexpect-inactive \"Canvas/MusicOn\"\n"},
                                           Ending{"Terminated", "", SIGTERM, 128 + SIGTERM, "\nexpect-scene"}),
                         [](const auto& info) { return std::string(info.param.how); });

// Killed outright, the game leaves the recording as of its last flush (at most
// a second old), whole lines only; that part replays to where the session was.
TEST_F(RecordSessionTest, AKilledSessionReplaysUpToTheLastFlush) {
  pid_t child = StartRecording(kPlayerInput);
  ASSERT_GT(child, 0);
  bool reached = WaitFor([&] { return ReachedTheMenu(); });
  // Past the next flush, so the scene switch is in the file.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(reached) << ReadFile(dir / "window.log");

  std::string recording = ReadFile(dir / "recording.play");
  ASSERT_FALSE(recording.empty());
  EXPECT_EQ(recording.back(), '\n') << "a half line";
  EXPECT_EQ(recording.find("expect-"), std::string::npos) << "no checks after a kill";
  std::ofstream(dir / "recording.play", std::ios::app) << "expect-scene 02_MainMenu\n";
  EXPECT_EQ(Replay(dir / "recording.play"), 0) << ReadFile(dir / "replay.log") << recording;
  ExpectTheSameStoredSettings();
}

// The menu's panels downloaded in the window, one tapped: the replay, with no
// server, gets the pictures and links from the recording, in the same frames,
// shows the same panels and opens the same link; without its download lines it would not.
TEST_F(RecordSessionTest, DownloadsArriveInTheReplayFromTheRecording) {
  e2e::WriteLinkRecorder(opener, opened);
  std::string recording;
  {
    test::LoopbackServer server;
    e2e::ServePromoSamples(server);
    // Once the pictures are in, a tap on the right-hand panel (design 935 1330), then the window is closed.
    pid_t child = StartRecording("3000 down 467 665\n3100 up 467 665\n4500 close\n",
                                 {"--scene", "02_MainMenu", "--promo-base", server.Base()});
    ASSERT_GT(child, 0);
    int status = e2e::WaitForEnd(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "window.log");
    recording = ReadFile(dir / "recording.play");
  }
  const std::string link = "https://play.example/store/apps/details?id=studio.makeover.puppyparlour";
  ASSERT_EQ(e2e::OpenedLinks(opened), link + "\n") << ReadFile(dir / "window.log");
  EXPECT_NE(recording.find("/puppy.png\" 200 file \"recording.play.d/"), std::string::npos) << recording;
  EXPECT_NE(recording.find("/puppy_link.txt\" 200 text \"" + link + "\"\n"),
            std::string::npos)
      << recording;
  EXPECT_NE(recording.find("\nexpect-active \"Canvas/Promo_1/Picture\"\n"), std::string::npos) << recording;
  // The downloaded pictures, not the ones that came with the game.
  std::string checks = "expect-picture Canvas/Promo_0/Picture cupcake\nexpect-picture Canvas/Promo_1/Picture puppy\n"
                       "expect-picture Canvas/Promo_2/Picture nails\nexpect-log \"link is " + link + "\"\n";
  std::ofstream(dir / "recording.play", std::ios::app) << checks;
  fs::remove(opened);
  EXPECT_EQ(Replay(dir / "recording.play"), 0) << ReadFile(dir / "replay.log") << recording;
  EXPECT_EQ(e2e::OpenedLinks(opened), link + "\n");

  std::string without;
  std::istringstream lines(recording + checks);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("download ", 0) != 0) without += line + "\n";
  std::ofstream(dir / "no_downloads.play") << without;
  EXPECT_EQ(Replay(dir / "no_downloads.play"), 1) << ReadFile(dir / "replay.log");
}

}  // namespace
