// A frame in which nothing counted a change is shown again instead of built.
// Played with --check-still-frames, every such frame is built anew as well and
// compared draw by draw with the frame it repeats: a change that nothing
// counted (a field written where no change is marked) shows as an error line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

// Plays tests/e2e/`script` from `scene`, every frame drawn; the still frames it checked.
long PlayChecked(const std::string& script, const std::string& scene) {
  test::TempDir dir;
  std::string log = dir / "play.log";
  std::string args = "--headless --draw-every-frame --check-still-frames --fps 30 --seed 1 --scene " + scene +
                     " --data-dir " + Quote(dir / "data") + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/" + script));
  int status = e2e::RunLogged(e2e::GameCommand(args), log);
  std::string out = e2e::ReadFile(log);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(out, m, std::regex("still frames checked against their drawing anew: (\\d+)"))) << out;
  return m.empty() ? 0 : std::stol(m[1]);
}

TEST(StillFrames, CountryNameMenuAndCharacterScreensAtRestAreTheFramesBuiltAnew) {
  // Of about 700 frames, the ones at rest between the taps, the fling and the typing.
  EXPECT_GE(PlayChecked("still_frames.play", "03_CountrySelection"), 120);
}

TEST(StillFrames, DressupItemsPickedAndAtRestAreTheFramesBuiltAnew) {
  EXPECT_GE(PlayChecked("dressup_first_items.play", "06_Dressup"), 50);
}

}  // namespace
