// Plays the shell end to end with the real program, headless: each scenario
// runs its play scripts one after another on one fresh data folder, as
// successive starts of the game on one device. 30 frames a second is enough
// for every timing the scripts check and halves the run time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

struct Run {
  const char* script;      // in tests/e2e/
  const char* scene = "";  // empty: the game's first scene
};

std::string Quote(const std::string& s) { return "'" + s + "'"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

void PlayScenario(const std::vector<Run>& runs) {
  test::TempDir dir;
  const std::string source = MAKEOVER_SOURCE_DIR;
  for (const Run& run : runs) {
    std::string log = dir / (std::string(run.script) + ".log");
    std::string cmd = "MAKEOVER_CONTENT=" + Quote(source + "/content") + " " + Quote(MAKEOVER_BINARY) +
                      " --headless --fps 30 --seed 1 --data-dir " + Quote(dir / "data") + " --script " +
                      Quote(source + "/tests/e2e/" + run.script);
    if (*run.scene) cmd += std::string(" --scene ") + run.scene;
    int status = std::system((cmd + " >" + Quote(log) + " 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << run.script << " did not exit normally\n" << ReadFile(log);
    ASSERT_EQ(WEXITSTATUS(status), 0) << run.script << " failed:\n" << ReadFile(log);
  }
}

TEST(PlayScripts, FirstRunGoesThroughTheCountryScreenIntoTheSpa) { PlayScenario({{"first_run.play"}}); }

TEST(PlayScripts, SavedProfileSendsTheSplashStraightToTheMainMenu) {
  PlayScenario({{"save_profile.play"}, {"second_run.play"}});
}

TEST(PlayScripts, MusicAndSoundSwitchesAreRememberedAcrossRuns) {
  PlayScenario({{"switches_off.play", "02_MainMenu"}, {"switches_remembered.play", "02_MainMenu"}});
}

TEST(PlayScripts, DressupPlaysThroughTheStepsAndTheCompetitionIntoTheSpa) {
  PlayScenario({{"dressup.play", "06_Dressup"}});
}

TEST(PlayScripts, DressupReloadsItselfAndGoesHome) { PlayScenario({{"dressup_exits.play", "06_Dressup"}}); }

TEST(PlayScripts, DressupStepsPlayWithSoundEffectsOff) {
  PlayScenario({{"switches_off.play", "02_MainMenu"}, {"dressup_silent.play", "06_Dressup"}});
}

}  // namespace
