// The game played with the simulated ad network filling, filling nothing and
// offline: the ads show where the game asks for them, the game plays through
// unchanged when none come, and the analytics file holds the steps in order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/EventLog.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

using e2e::Quote;

// Runs `script` (a path) from the splash on a fresh data folder; the events it left.
std::vector<std::string> PlayForEvents(test::TempDir& dir, const std::string& script, const std::string& extra = "") {
  std::string log = dir / "log";
  std::string args = "--headless --fps 30 --seed 1 --data-dir " + Quote(dir / "data") + " --screenshot-dir " +
                     Quote(dir.str()) + " --script " + Quote(script) + " " + extra;
  EXPECT_EQ(e2e::RunLogged(e2e::GameCommand(args), log), 0) << e2e::ReadFile(log);
  std::vector<std::string> names;
  auto read = plat::ReadEventLog(e2e::ReadFile(dir / "data/analytics.jsonl"));
  EXPECT_EQ(read.brokenLines, 0);
  for (auto& e : read.events) names.push_back(e.name);
  return names;
}

// The first-run script, unchanged, after `prefix`.
std::string FirstRunAfter(test::TempDir& dir, const std::string& prefix) {
  std::string path = dir / "first_run_with_ads.play";
  std::ofstream(path) << prefix << e2e::ReadFile(e2e::SourcePath("tests/e2e/first_run.play"))
                      << "expect-inactive AdNetwork/AdFullScreen\n";
  return path;
}

TEST(AdsPlay, FillingBannerAndInterstitialShowWhereTheGameAsksAndTheStepsAreLoggedInOrder) {
  test::TempDir dir;
  auto events = PlayForEvents(dir, e2e::SourcePath("tests/e2e/ads_filling.play"));
  const std::vector<std::string> want = {
      "AdmobInitializing",           "AdmobInitialized",
      "Admob_MB_LoadRequest_M_Ecpm", "Admob_riAd_LoadRequest_H_Ecpm",
      "Admob_rAd_LoadRequest_H_Ecpm", "Admob_MB_Loaded_M_Ecpm",
      "Admob_rAd_Loaded_H_Ecpm",     "Admob_iAd_LoadRequest_H_Ecpm",
      "Admob_iAd_Loaded_H_Ecpm",     "Admob_iAd_WillDisplay_H_Ecpm",
      "Admob_iAd_Displayed_H_Ecpm",  "Admob_iAd_LoadRequest_H_Ecpm",
      "Admob_iAd_Loaded_H_Ecpm",     "Admob_iAd_Closed_H_Ecpm",
      "Admob_iAd_LoadRequest_H_Ecpm"};
  EXPECT_EQ(events, want);
}

TEST(AdsPlay, UnderFillingBannersTheSpaAndDressupPlayThroughUnchanged) {
  test::TempDir dir;
  std::string path = dir / "whole.play";
  std::ofstream(path) << e2e::ReadFile(e2e::SourcePath("tests/e2e/ads_banners_to_characters.play"))
                      << e2e::ReadFile(e2e::SourcePath("tests/e2e/spa.play"))
                      << e2e::ReadFile(e2e::SourcePath("tests/e2e/dressup.play"));
  auto events = PlayForEvents(dir, path);
  // The medium banner comes with each showing of the step-completed panel: five, as the script goes back once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Admob_MB_ShowCall_M_Ecpm"), 5) << events.size();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Admob_iAd_NoInventery_H_Ecpm"), 1);
}

TEST(AdsPlay, WithNoFillTheFirstRunPlaysThroughUnchanged) {
  test::TempDir dir;
  std::ofstream(dir / "nofill.json") << R"({"default": {"fill": "no-fill", "latency": 0.3}})";
  auto events = PlayForEvents(dir, FirstRunAfter(dir, ""), "--ads " + Quote(dir / "nofill.json"));
  for (const char* failed : {"Admob_MB_NoInventory_M_Ecpm", "Admob_MB_NoInventory_L_Ecpm",
                             "Admob_rAd_NoInventery_H_Ecpm", "Admob_riAd_NoInventery_H_Ecpm",
                             "Admob_iAd_NoInventery_H_Ecpm"})
    EXPECT_NE(std::find(events.begin(), events.end(), failed), events.end()) << failed;
  EXPECT_EQ(std::find(events.begin(), events.end(), "Admob_iAd_WillDisplay_H_Ecpm"), events.end());
}

TEST(AdsPlay, OfflineTheFirstRunPlaysThroughUnchangedAndNothingIsRequested) {
  test::TempDir dir;
  auto events = PlayForEvents(dir, FirstRunAfter(dir, "network offline\nad-fill * fill 0.2\n"));
  EXPECT_EQ(events, (std::vector<std::string>{"AdmobInitializing", "AdmobInitialized"}));
}

// A stale or planted fill file in the data folder is reported and the game plays on: never
// a hang (a FIFO), an abort (an endless device) or a number cut to fit.
struct PlantedFill {
  const char* what;
  std::function<void(const std::string&)> plant;
  const char* says;
};

class AdsFillFileTest : public ::testing::TestWithParam<PlantedFill> {};

TEST_P(AdsFillFileTest, IsReportedAndTheGamePlaysOn) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  GetParam().plant(dir / "data/ads.json");
  std::ofstream(dir / "quit.play") << "wait 1\nexpect-scene 01_Splash\n";
  std::string log = dir / "log";
  // Bounded, so a start that blocks fails here instead of holding the suite.
  std::string args = "--headless --data-dir " + Quote(dir / "data") + " --script " + Quote(dir / "quit.play");
  EXPECT_EQ(e2e::RunLogged("timeout 60 env " + e2e::GameCommand(args), log), 0) << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find("ad fill file " + (dir / "data/ads.json") + ": " + GetParam().says),
            std::string::npos)
      << e2e::ReadFile(log);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AdsFillFileTest,
    ::testing::Values(
        PlantedFill{"not_json", [](const std::string& p) { std::ofstream(p) << "{ not json"; }, "not a JSON object"},
        PlantedFill{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        PlantedFill{"dev_zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
                    "not a regular file"},
        PlantedFill{"code_out_of_range",
                    [](const std::string& p) {
                      std::ofstream(p) << R"({"default": {"fill": "error", "code": 99999999999}})";
                    },
                    "default: code: expected a whole number"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
