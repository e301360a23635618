// The whole spa treatment played with the real program, headless, from the
// character selection to the dress-up scene, on a fresh data folder. 30 frames
// a second: the scripted waits are in seconds, the soap and foam fades are
// counted in frames by the script itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/TestWorld.h"

namespace {

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

TEST(SpaPlay, TheWholeTreatmentPlaysThroughToTheDressUp) {
  test::TempDir dir;
  const std::string source = MAKEOVER_SOURCE_DIR;
  std::string log = dir / "spa.log";
  std::string cmd = "MAKEOVER_CONTENT=" + Quoted(source + "/content") + " " + Quoted(MAKEOVER_BINARY) +
                    " --headless --fps 30 --seed 1 --scene 04_CharacterSelection --data-dir " +
                    Quoted(dir / "data") + " --script " + Quoted(source + "/tests/e2e/spa.play") + " >" +
                    Quoted(log) + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit normally\n" << Slurp(log);
  EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(log);
  // No console error on the way: a missing handler or animator state shows up here.
  std::string out = Slurp(log);
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
}

}  // namespace
