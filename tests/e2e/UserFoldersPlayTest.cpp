// The real program's folders on a user's desktop: the data, cache and event
// files where they belong, whatever the environment or a planted file says.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

// Runs the game headless from the folder `cwd`, bounded, so a run that hangs fails here instead of holding the suite.
int PlayQuickly(const fs::path& cwd, const std::string& environment, const std::string& args, const std::string& log) {
  return e2e::RunLogged(
      "cd " + Quote(cwd) + " && timeout 60 env " + environment + " " + e2e::GameCommand("--headless " + args), log);
}

int CountRasters(const fs::path& dir) {
  int n = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    n += it->path().extension() == ".raster";
  return n;
}

TEST(UserFoldersPlay, RelativeXdgFoldersAreIgnoredAndNothingLandsInTheCurrentFolder) {
  test::TempDir dir;
  fs::create_directories(dir / "cwd");
  fs::path data = dir / "home/.local/share/makeover-studio/makeover";
  // A cache folder left in the data folder by an earlier version: its rasters go, and with them the folder.
  fs::create_directories(data / "cache");
  std::ofstream(data / "cache/0123456789abcdef_10x10.raster") << "old";
  std::ofstream(dir / "play.play") << "wait 1\nscreenshot shown.png\nexpect-scene 01_Splash\n";
  std::string log = dir / "log";
  std::string environment = "HOME=" + Quote(dir / "home") +
                            " XDG_DATA_HOME=data XDG_CACHE_HOME=cache XDG_CONFIG_HOME=config XDG_PICTURES_DIR=pictures";
  std::string args = "--script " + Quote(dir / "play.play") + " --screenshot-dir " + Quote(dir.str());
  ASSERT_EQ(PlayQuickly(dir / "cwd", environment, args, log), 0) << e2e::ReadFile(log);
  EXPECT_TRUE(fs::is_empty(dir / "cwd"));
  EXPECT_TRUE(fs::is_regular_file(data / "settings.json"));
  EXPECT_GT(CountRasters(dir / "home/.cache/makeover"), 0);
  EXPECT_FALSE(fs::exists(data / "cache"));
  EXPECT_EQ(fs::status(dir / "home/.cache").permissions() & fs::perms::all, fs::perms::owner_all);
}

// A headless run on a fresh data folder writes no rasters nothing will read;
// one on a folder whose cache a window made keeps adding to it.
TEST(UserFoldersPlay, HeadlessKeepsRastersOnlyInACacheThatIsThere) {
  test::TempDir dir;
  std::ofstream(dir / "play.play") << "wait 1\nscreenshot shown.png\n";
  for (bool cacheThere : {false, true}) {
    fs::path data = dir / (cacheThere ? "used" : "fresh");
    if (cacheThere) fs::create_directories(data / "cache");
    std::string log = dir / "log";
    std::string args = "--data-dir " + Quote(data) + " --script " + Quote(dir / "play.play") + " --screenshot-dir " +
                       Quote(dir.str());
    ASSERT_EQ(PlayQuickly(dir.str(), "", args, log), 0) << e2e::ReadFile(log);
    EXPECT_EQ(CountRasters(data / "cache") > 0, cacheThere) << data;
  }
}

// A user the password database does not know, with no HOME: the game asks where instead of using the current folder.
struct Homeless {
  const char* what;
  const char* environment;
  const char* args;  // DIR: the test's folder
  const char* says;
};

class HomelessTest : public ::testing::TestWithParam<Homeless> {};

TEST_P(HomelessTest, IsAskedForTheFolderAndNothingLandsInTheCurrentFolder) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to run as a user the password database does not know";
  constexpr int kStranger = 54321;
  test::TempDir dir;
  fs::create_directories(dir / "cwd");
  std::ofstream(dir / "play.play") << "wait 1\n";
  for (const std::string& p : {dir.str(), dir / "cwd", dir / "play.play"})
    ASSERT_EQ(::chown(p.c_str(), kStranger, kStranger), 0);
  std::string args = GetParam().args;
  if (size_t at = args.find("DIR"); at != std::string::npos) args.replace(at, 3, dir.str());
  std::string log = dir / "log";
  std::string environment = std::string("-u HOME ") + GetParam().environment;
  std::string as =
      "setpriv --reuid=" + std::to_string(kStranger) + " --regid=" + std::to_string(kStranger) + " --clear-groups ";
  int status = e2e::RunLogged("cd " + Quote(dir / "cwd") + " && " + as + "timeout 60 env " + environment + " " +
                                  e2e::GameCommand("--headless --script " + Quote(dir / "play.play") + " " + args),
                              log);
  EXPECT_EQ(status, 2) << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find(GetParam().says), std::string::npos) << e2e::ReadFile(log);
  EXPECT_TRUE(fs::is_empty(dir / "cwd"));
}

INSTANTIATE_TEST_SUITE_P(
    Users, HomelessTest,
    ::testing::Values(Homeless{"nothing_set", "", "", "cannot tell where the data folder is"},
                      Homeless{"relative_xdg_data_home", "XDG_DATA_HOME=data", "",
                               "cannot tell where the data folder is"},
                      Homeless{"data_folder_given", "", "--data-dir DIR/data",
                               "cannot tell where the pictures folder is (HOME is not an absolute path and the "
                               "password database has no home for this user); give --gallery-dir DIR"}),
    [](const auto& info) { return std::string(info.param.what); });

// Whatever is planted where the events go, they go there or nowhere, and the game ends.
struct PlantedEventLog {
  const char* what;
  std::function<void(const fs::path& log, const fs::path& outside)> plant;
};

class PlantedEventFileTest : public ::testing::TestWithParam<PlantedEventLog> {};

TEST_P(PlantedEventFileTest, CostsTheEventsAndNeverTheExit) {
  test::TempDir dir;
  fs::create_directories(dir / "data");
  std::ofstream(dir / "outside") << "precious\n";
  GetParam().plant(dir / "data/analytics.jsonl", dir / "outside");
  std::ofstream(dir / "play.play") << "wait 1\nexpect-scene 01_Splash\n";
  std::string log = dir / "log";
  ASSERT_EQ(
      PlayQuickly(dir.str(), "", "--data-dir " + Quote(dir / "data") + " --script " + Quote(dir / "play.play"), log), 0)
      << e2e::ReadFile(log);
  EXPECT_NE(e2e::ReadFile(log).find("analytics: cannot write " + (dir / "data/analytics.jsonl")), std::string::npos)
      << e2e::ReadFile(log);
  EXPECT_EQ(e2e::ReadFile(dir / "outside"), "precious\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedEventFileTest,
    ::testing::Values(
        PlantedEventLog{"fifo", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        PlantedEventLog{"link_outside", [](const fs::path& p, const fs::path& o) { fs::create_symlink(o, p); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
