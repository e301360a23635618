// One whole game played with the real program, headless, on a fresh install:
// from the splash to the spa with the next girl, a photo of the winner in the
// album folder; then a second start on the same folders finds it in the menu's
// album. Once with every ad filling, once with no internet; the analytics file
// holds the ad steps in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/analytics/EventLog.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

// Plays tests/e2e/`script` from the splash on the data and album folders of `dir`; its console output.
std::string PlayWhole(const test::TempDir& dir, const std::string& script) {
  std::string log = dir / (script + ".log");
  std::string args = "--headless --verbose --fps 30 --seed 1 --data-dir " + Quote(dir / "data") + " --gallery-dir " +
                     Quote(dir / "Pictures") + " --screenshot-dir " + Quote(dir.str()) + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/" + script));
  int status = e2e::RunLogged(e2e::GameCommand(args), log);
  std::string out = e2e::ReadFile(log);
  EXPECT_EQ(status, 0) << script << " failed:\n" << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  return out;
}

std::vector<std::string> Events(const test::TempDir& dir) {
  auto read = plat::ReadEventLog(e2e::ReadFile(dir / "data/analytics.jsonl"));
  EXPECT_EQ(read.brokenLines, 0);
  std::vector<std::string> names;
  for (auto& e : read.events) names.push_back(e.name);
  return names;
}

// The whole game, then the next start; checks the photo left in the album folder.
void PlayWholeGameAndStartAgain(const test::TempDir& dir, const std::string& script) {
  PlayWhole(dir, script);
  // The spa's photo and the winner's; taken within one second, the second is numbered.
  std::vector<std::string> saved;
  for (const auto& e : fs::directory_iterator(dir / "Pictures/Makeover")) saved.push_back(e.path().string());
  ASSERT_EQ(saved.size(), 2u) << "both photos, and no temporary file left";
  for (const auto& path : saved)
    EXPECT_TRUE(std::regex_match(fs::path(path).filename().string(),
                                 std::regex(R"(Makeover_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(_\d+)?\.png)")))
        << path;
  nlohmann::json settings = nlohmann::json::parse(e2e::ReadFile(dir / "data/settings.json"));
  EXPECT_EQ(settings.value("ImageName", ""), "Makeover_");
  std::string winner = settings.value("OldPath", "");
  EXPECT_EQ(winner, *std::max_element(saved.begin(), saved.end())) << "the winner's photo is the last one";

  std::string next = PlayWhole(dir, "whole_game_next_start.play");
  EXPECT_NE(next.find("Loaded texture from " + winner), std::string::npos) << next;
}

TEST(WholeGame, WithEveryAdFillingAFreshInstallPlaysToTheNextGirlAndTheNextStartShowsThePhoto) {
  test::TempDir dir;
  PlayWholeGameAndStartAgain(dir, "whole_game_ads.play");
  // Four interstitials shown and closed: character selection, the dress-up's
  // start and its third step, the winner's.
  const std::vector<std::string> shown = {"Admob_iAd_WillDisplay_H_Ecpm", "Admob_iAd_Displayed_H_Ecpm",
                                          "Admob_iAd_LoadRequest_H_Ecpm", "Admob_iAd_Loaded_H_Ecpm",
                                          "Admob_iAd_Closed_H_Ecpm"};
  std::vector<std::string> want = {"AdmobInitializing",           "AdmobInitialized",
                                   "Admob_MB_LoadRequest_M_Ecpm", "Admob_riAd_LoadRequest_H_Ecpm",
                                   "Admob_rAd_LoadRequest_H_Ecpm", "Admob_MB_Loaded_M_Ecpm",
                                   "Admob_rAd_Loaded_H_Ecpm",     "Admob_iAd_LoadRequest_H_Ecpm",
                                   "Admob_iAd_Loaded_H_Ecpm"};
  const char* mb = "Admob_MB_ShowCall_M_Ecpm";
  auto add = [&](std::vector<std::string> more) { want.insert(want.end(), more.begin(), more.end()); };
  add(shown);                                                 // character selection
  add({"Admob_iAd_LoadRequest_H_Ecpm", "Admob_iAd_Loaded_H_Ecpm"});
  add(shown);                                                 // the dress-up's start
  add({mb, "Admob_iAd_LoadRequest_H_Ecpm", "Admob_iAd_Loaded_H_Ecpm", mb, mb});
  add(shown);                                                 // step 3, after step 2 played twice
  add({mb, "Admob_iAd_LoadRequest_H_Ecpm", "Admob_iAd_Loaded_H_Ecpm", mb});
  add(shown);                                                 // the winner
  add({"AdmobInitializing", "AdmobInitialized"});            // the next start, offline
  EXPECT_EQ(Events(dir), want);
}

TEST(WholeGame, OfflineAFreshInstallPlaysToTheNextGirlAndTheNextStartShowsThePhoto) {
  test::TempDir dir;
  PlayWholeGameAndStartAgain(dir, "whole_game_offline.play");
  // Nothing is requested without the internet, on either start; the dress-up
  // still asks for the medium banner over each of its five completed-step panels.
  const char* mb = "Admob_MB_ShowCall_M_Ecpm";
  EXPECT_EQ(Events(dir), (std::vector<std::string>{"AdmobInitializing", "AdmobInitialized", mb, mb, mb, mb, mb,
                                                   "AdmobInitializing", "AdmobInitialized"}));
}

TEST(WholeGame, TheScriptsAreWhatTheirPartsMake) {
  std::string command = "cd " + Quote(MAKEOVER_SOURCE_DIR) + " && python3 scripts/gen_play_scripts --check";
  test::TempDir dir;
  EXPECT_EQ(e2e::RunLogged(command, dir / "log"), 0) << e2e::ReadFile(dir / "log");
}

}  // namespace
