// Starting the real program where a user would: without a display, from a build
// tree with no content beside it, and installed by the project's install rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

// Runs `binary` with its own content search (no MAKEOVER_CONTENT); the exit status.
int Start(const std::string& binary, const std::string& args, const std::string& log) {
  return e2e::RunLogged("env -u MAKEOVER_CONTENT " + e2e::Program(binary) + " " + args, log);
}

TEST(StartUp, WithoutADisplayTheGameSaysSoAndPointsToHeadless) {
  test::TempDir dir;
  std::ofstream(dir / "quit.play") << "quit\n";
  std::string log = dir / "log";
  int status = e2e::RunLogged("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                  e2e::GameCommand("--data-dir " + Quote(dir / "data") + " --script " +
                                                   Quote(dir / "quit.play")),
                              log);
  std::string out = e2e::ReadFile(log);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

// The game plays from `binary`, and a scene that does not exist makes it name the
// file it looked for, in `content`.
void ExpectContentFrom(const std::string& binary, const std::string& content, const test::TempDir& dir) {
  std::ofstream(dir / "start.play") << "frames 2\nexpect-scene 01_Splash\n";
  std::string log = dir / "play.log";
  std::string data = " --headless --data-dir " + Quote(dir / "data");
  EXPECT_EQ(Start(binary, data + " --script " + Quote(dir / "start.play"), log), 0) << e2e::ReadFile(log);
  EXPECT_NE(Start(binary, data + " --scene NoSuchScene --script " + Quote(dir / "start.play"), log), 0);
  EXPECT_NE(e2e::ReadFile(log).find("cannot open " + content + "/scenes/NoSuchScene.json"), std::string::npos)
      << e2e::ReadFile(log);
}

TEST(StartUp, ABuildTreeOutsideTheSourcesFindsTheSourceContent) {
  test::TempDir dir;
  fs::create_directories(dir / "elsewhere");
  std::string binary = dir / "elsewhere/makeover";
  fs::copy_file(MAKEOVER_BINARY, binary);
  ExpectContentFrom(binary, fs::canonical(e2e::SourcePath("content")).string(), dir);
}

TEST(StartUp, AnInstalledGameReadsItsSharedContent) {
  test::TempDir dir;
  std::string build = fs::path(MAKEOVER_BINARY).parent_path().string();
  std::string log = dir / "install.log";
  ASSERT_EQ(e2e::RunLogged("cmake --install " + Quote(build) + " --prefix " + Quote(dir / "usr"), log), 0)
      << e2e::ReadFile(log);
  ExpectContentFrom(dir / "usr/games/makeover", fs::canonical(dir / "usr/share/makeover/content").string(), dir);
}

}  // namespace
