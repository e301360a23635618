// Plays the shell end to end with the real program, headless: each scenario
// runs its play scripts one after another on one fresh data folder, as
// successive starts of the game on one device. 30 frames a second is enough
// for every timing the scripts check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

// The default lets a run be written as just {"first_run.play"}. The scene is then an empty string,
// never null, so its first character can be tested directly.
struct Run {
  const char* script;      // in tests/e2e/
  const char* scene = "";  // empty: the game's first scene
};

// The one TempDir outlives the loop, so what a run saves under data is there for the next one and
// the order of the runs matters. ASSERT_EQ returns at the first run that fails, and the later ones
// are not started.
void PlayScenario(const std::vector<Run>& runs) {
  test::TempDir dir;
  for (const Run& run : runs) {
    std::string log = dir / (std::string(run.script) + ".log");
    std::string args = "--headless --fps 30 --seed 1 --data-dir " + Quote(dir / "data") + " --script " +
                       Quote(e2e::SourcePath(std::string("tests/e2e/") + run.script));
    if (*run.scene) args += std::string(" --scene ") + run.scene;
    ASSERT_EQ(e2e::RunLogged(e2e::GameCommand(args), log), 0) << run.script << " failed:\n" << e2e::ReadFile(log);
  }
}

TEST(PlayScripts, FirstRunGoesThroughTheCountryScreenIntoTheSpa) { PlayScenario({{"first_run.play"}}); }

TEST(PlayScripts, SavedProfileSendsTheSplashStraightToTheMainMenu) {
  // The order counts: the second script relies on the profile the first one leaves in the shared
  // data folder.
  PlayScenario({{"save_profile.play"}, {"second_run.play"}});
}

TEST(PlayScripts, MusicAndSoundSwitchesAreRememberedAcrossRuns) {
  PlayScenario({{"switches_off.play", "02_MainMenu"}, {"switches_remembered.play", "02_MainMenu"}});
}

TEST(PlayScripts, DressupPlaysThroughTheStepsAndTheCompetitionIntoTheSpa) {
  PlayScenario({{"dressup.play", "06_Dressup"}});
}

TEST(PlayScripts, DressupFirstItemsArePickedLikeTheOthers) {
  PlayScenario({{"dressup_first_items.play", "06_Dressup"}});
}

TEST(PlayScripts, DressupReloadsItselfAndGoesHome) { PlayScenario({{"dressup_exits.play", "06_Dressup"}}); }

TEST(PlayScripts, TheBackKeyClosesWhatIsOpenElseGoesHomeButLeavesTheMainMenu) {
  PlayScenario({{"back_key.play", "06_Dressup"}});
}

TEST(PlayScripts, DressupStepsPlayWithSoundEffectsOff) {
  // The first run only prepares the data folder, so the dress-up starts with the switches already
  // off.
  PlayScenario({{"switches_off.play", "02_MainMenu"}, {"dressup_silent.play", "06_Dressup"}});
}

TEST(PlayScripts, ScreenshotsWithoutAFolderGoToATemporaryOneNotTheCurrentFolder) {
  test::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // script before the game reads it.
  std::ofstream(dir / "shot.play") << "screenshot shot.png\n";
  std::string log = dir / "log";
  std::string args = "--headless --data-dir " + Quote(dir / "data") + " --script " + Quote(dir / "shot.play");
  // The cd makes dir the game's current folder, so a picture written there by mistake would be
  // found by the next check. No --screenshot-dir is passed.
  ASSERT_EQ(e2e::RunLogged("cd " + Quote(dir.str()) + " && " + e2e::GameCommand(args), log), 0) << e2e::ReadFile(log);
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
  std::string out = e2e::ReadFile(log);
  const std::string said = "screenshots go to ";
  size_t at = out.find(said);
  ASSERT_NE(at, std::string::npos) << out;
  // The folder is the rest of the line after the phrase. With "screenshots go to /tmp/a\n" at
  // offset 0, the phrase is 18 long and the line break is at 24, so 24 - 0 - 18 = 6 characters are
  // taken.
  std::filesystem::path folder = out.substr(at + said.size(), out.find('\n', at) - at - said.size());
  EXPECT_TRUE(std::filesystem::exists(folder / "shot.png")) << folder;
  // The folder outlives the game, which has to be so for the check above, and it is the test that
  // removes it.
  std::filesystem::remove_all(folder);
}

}  // namespace
