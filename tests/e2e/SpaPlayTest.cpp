// The whole spa treatment played with the real program, headless, from the
// character selection to the dress-up scene, on a fresh data folder, with a
// photo of the finished face on the way. 30 frames a second: the scripted waits
// are in seconds, the soap and foam fades are counted in frames by the script itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

TEST(SpaPlay, TheWholeTreatmentPlaysThroughToTheDressUp) {
  test::TempDir dir;
  std::string log = dir / "spa.log";
  int status = e2e::RunLogged(e2e::GameCommand("--headless --fps 30 --seed 1 --scene 04_CharacterSelection --data-dir " +
                                               Quote(dir / "data") + " --gallery-dir " + Quote(dir / "Pictures") +
                                               " --script " + Quote(e2e::SourcePath("tests/e2e/spa.play"))),
                              log);
  std::string out = e2e::ReadFile(log);
  EXPECT_EQ(status, 0) << out;
  // No console error on the way: a missing handler or animator state shows up here.
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Pictures/Makeover"), {}), 1)
      << "the finished face's photo, in the album of --gallery-dir";
}

TEST(SpaPlay, AToolPressedWhileItSettlesOnASpotIsPickedUpOnceItMayBeUsedAgain) {
  test::TempDir dir;
  std::string log = dir / "regrab.log";
  int status = e2e::RunLogged(e2e::GameCommand("--headless --fps 30 --seed 1 --scene 04_CharacterSelection --data-dir " +
                                               Quote(dir / "data") + " --script " +
                                               Quote(e2e::SourcePath("tests/e2e/spa_regrab.play"))),
                              log);
  EXPECT_EQ(status, 0) << e2e::ReadFile(log);
}

}  // namespace
