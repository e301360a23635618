// Headless, only the frames that are read get drawn. Drawing must change
// nothing: a run that draws every frame and one that draws only its screenshots
// end in the same console output, the same stored values and the same pictures.
// 10 frames a second keeps the run that draws every frame short; the script's
// waits are in seconds.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/ImageCodec.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

struct Outcome {
  std::string log, settings;
};

Outcome PlayDrawn(const test::TempDir& dir, const std::string& name, const std::string& extra) {
  std::string log = dir / (name + ".log");
  std::string args = "--headless --fps 10 --seed 1 --scene 05_Spa --data-dir " +
                     Quote(dir / (name + "-data")) + " --screenshot-dir " + Quote(dir / name) + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/drawn_or_not.play")) + " " + extra;
  int status = e2e::RunLogged(e2e::GameCommand(args), log);
  EXPECT_EQ(status, 0) << name << ":\n" << e2e::ReadFile(log);
  return {e2e::ReadFile(log), e2e::ReadFile(dir / (name + "-data") + "/settings.json")};
}

eng::Image Picture(const std::string& file) {
  eng::Image im;
  std::string error;
  EXPECT_TRUE(eng::ReadPng(file, im, error)) << error;
  return im;
}

TEST(DrawOnDemand, DrawingEveryFrameOrOnlyTheScreenshotsPlaysTheSame) {
  test::TempDir dir;
  Outcome every = PlayDrawn(dir, "every", "--draw-every-frame");
  Outcome read = PlayDrawn(dir, "read", "");
  EXPECT_EQ(read.log, every.log);
  EXPECT_EQ(read.settings, every.settings);
  for (const char* shot : {"drawn_01_tools_ready.png", "drawn_02_shaking.png", "drawn_03_opened.png"}) {
    eng::Image a = Picture(dir / "every" + "/" + shot), b = Picture(dir / "read" + "/" + shot);
    ASSERT_EQ(a.pixels.size(), b.pixels.size()) << shot;
    EXPECT_TRUE(a.pixels == b.pixels) << shot << " differs";
  }
}

}  // namespace
