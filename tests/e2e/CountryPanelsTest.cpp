// The country screen after a visit to the name panel: the name panel stays
// shown under the flag panel, which must cover it whole, so the screen looks
// just as it did before the visit. Seeded and on a fixed step, the two runs
// draw the same frame but for what the visit left showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/io/ImageCodec.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

// Plays `script` from a fresh start and returns the screenshot it ends with.
eng::Image ShotAfter(const test::TempDir& dir, const std::string& name, const std::string& script) {
  std::ofstream(dir / (name + ".play")) << script << "screenshot " << name << ".png\n";
  std::string log = dir / (name + ".log");
  std::string args = "--headless --fps 30 --seed 1 --data-dir " + Quote(dir / (name + "-data")) +
                     " --screenshot-dir " + Quote(dir.str()) + " --script " + Quote(dir / (name + ".play"));
  EXPECT_EQ(e2e::RunLogged(e2e::GameCommand(args), log), 0) << e2e::ReadFile(log);
  eng::Image shot;
  std::string error;
  EXPECT_TRUE(eng::ReadPng(dir / (name + ".png"), shot, error)) << error;
  return shot;
}

// The first row of pixels where the two pictures differ, or -1.
int FirstDifferingRow(const eng::Image& a, const eng::Image& b) {
  const size_t row = size_t(a.width) * a.channels;
  for (int y = 0; y < a.height; ++y)
    if (!std::equal(a.pixels.begin() + y * row, a.pixels.begin() + (y + 1) * row, b.pixels.begin() + y * row))
      return y;
  return -1;
}

TEST(CountryPanels, BackFromTheNamePanelTheFlagPanelCoversItWhole) {
  test::TempDir dir;
  // The splash, then as many frames either way: two taps are two frames each.
  eng::Image before = ShotAfter(dir, "before", "wait 2.2\nframes 84\n");
  eng::Image after = ShotAfter(dir, "after", "wait 2.2\ntap TabName\nframes 20\ntap TabCountry\nframes 60\n");
  ASSERT_EQ(before.width, after.width);
  ASSERT_EQ(before.height, after.height);
  EXPECT_EQ(FirstDifferingRow(before, after), -1) << "the name panel shows around the flag panel";
}

}  // namespace
