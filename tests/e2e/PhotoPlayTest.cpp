// Photos played with the real program, headless: the dress-up winner is
// photographed into the album of --gallery-dir, the album shows it, a picture is
// picked from the gallery and a pick cancelled; the next start's menu album
// shows the same photo again. A photo taken just before leaving is still
// written and told; one that does not fit on the disk is told lost; what
// killed writes left behind goes at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/io/ImageCodec.h"
#include "platform/gallery/PictureFiles.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

eng::Image Wide(int w, int h) {
  eng::Image im;
  im.width = w;
  im.height = h;
  im.channels = 3;
  im.pixels.resize(size_t(w) * h * 3, 180);
  return im;
}

// Runs a play script from `dir` (where the picked file lies); its console output.
std::string PlayToPhotos(const test::TempDir& dir, const std::string& script, const std::string& scene) {
  std::string log = dir / (script + ".log");
  std::string args = "--headless --verbose --fps 30 --seed 1 --data-dir " + Quote(dir / "data") + " --gallery-dir " +
                     Quote(dir / "Pictures") + " --scene " + scene + " --script " +
                     Quote(e2e::SourcePath("tests/e2e/" + script));
  int status = e2e::RunLogged("cd " + Quote(dir.str()) + " && " + e2e::GameCommand(args), log);
  std::string out = e2e::ReadFile(log);
  EXPECT_EQ(status, 0) << script << " failed:\n" << out;
  EXPECT_EQ(out.find("error: "), std::string::npos) << out;
  return out;
}

TEST(PhotoPlay, TheWinnersPhotoIsSavedShownInTheAlbumAndAPickFillsTheSlot) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(eng::WritePng(Wide(3000, 1000), dir / "pick.png", error)) << error;
  std::string out = PlayToPhotos(dir, "photo.play", "06_Dressup");
  EXPECT_NE(out.find("Image path: pick.png"), std::string::npos);

  std::vector<fs::path> saved;
  for (const auto& e : fs::directory_iterator(dir / "Pictures/Makeover")) saved.push_back(e.path());
  ASSERT_EQ(saved.size(), 1u) << "one photo and no temporary file left";
  std::string name = saved[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(Makeover_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)"))) << name;
  eng::Image photo;
  ASSERT_TRUE(eng::ReadPng(saved[0].string(), photo, error)) << error;
  EXPECT_EQ(photo.width, 1080);
  EXPECT_EQ(photo.height, 1920);

  nlohmann::json settings = nlohmann::json::parse(e2e::ReadFile(dir / "data/settings.json"));
  EXPECT_EQ(settings.value("ImageName", ""), "Makeover_");
  EXPECT_EQ(settings.value("OldPath", ""), saved[0].string());

  std::string next = PlayToPhotos(dir, "photo_menu.play", "02_MainMenu");
  EXPECT_NE(next.find("Loaded texture from " + saved[0].string()), std::string::npos) << next;
}

// photo.play up to the winner's camera, then `ending`, written to `dir`.
std::string PhotoUpToTheCamera(const test::TempDir& dir, const std::string& ending) {
  std::string script = e2e::ReadFile(e2e::SourcePath("tests/e2e/photo.play"));
  std::string path = dir / "camera.play";
  std::ofstream(path) << script.substr(0, script.find("tap CameraButton")) << ending;
  return path;
}

std::string Args(const test::TempDir& dir, const std::string& script, const std::string& pictures) {
  return "--headless --verbose --fps 30 --seed 1 --scene 06_Dressup --data-dir " + Quote(dir / "data") + " --gallery-dir " +
         Quote(pictures) + " --screenshot-dir " + Quote(dir.str()) + " --script " + Quote(script);
}

void PlantOld(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "half a file";
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(PhotoPlay, APhotoTakenJustBeforeLeavingIsWrittenAndToldAndOldLeftoversGo) {
  test::TempDir dir;
  // An earlier run saved a photo, then writes of it were killed: their
  // temporary files are left, beside a file of the player's that looks like one.
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data/settings.json")
      << nlohmann::json{{"OldPath", dir / "Pictures/Makeover/Makeover_2024-01-01_09-00-00.png"},
                        {"ImageName", "Makeover_"}}.dump();
  PlantOld(dir / "data/settings.json.Ab12Cd");
  PlantOld(dir / "data/cache/0123456789abcdef_10x10.raster.Zx12Cv");
  PlantOld(dir / "Pictures/Makeover/Makeover_2024-01-01_10-00-00_2.png.Qw12Er");
  PlantOld(dir / "Pictures/Makeover/holiday.png.backup");
  std::string script = PhotoUpToTheCamera(dir, "tap CameraButton\nframes 2\nquit\n");
  std::string log = dir / "run.log";
  int status = e2e::RunLogged(e2e::GameCommand(Args(dir, script, dir / "Pictures")), log);
  std::string out = e2e::ReadFile(log);
  ASSERT_EQ(status, 0) << out;

  std::vector<std::string> album;
  for (const auto& e : fs::directory_iterator(dir / "Pictures/Makeover")) album.push_back(e.path().filename());
  std::sort(album.begin(), album.end());
  ASSERT_EQ(album.size(), 2u) << testing::PrintToString(album) << out;
  EXPECT_EQ(album[1], "holiday.png.backup") << "not one of ours: kept";
  std::string photo = dir / ("Pictures/Makeover/" + album[0]);
  EXPECT_NE(out.find("Gallery: saved " + photo), std::string::npos) << "the worker's line, after the last frame\n" << out;
  nlohmann::json settings = nlohmann::json::parse(e2e::ReadFile(dir / "data/settings.json"));
  EXPECT_EQ(settings.value("OldPath", ""), photo);
  eng::Image back;
  std::string error;
  EXPECT_TRUE(eng::ReadPng(photo, back, error)) << error;
  EXPECT_NE(out.find("removed " + dir / "Pictures/Makeover/Makeover_2024-01-01_10-00-00_2.png.Qw12Er"),
            std::string::npos) << out;
  EXPECT_FALSE(fs::exists(dir / "data/settings.json.Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir / "data/cache/0123456789abcdef_10x10.raster.Zx12Cv"));
}

// The album folder on a full disk (a 512 KiB file system of its own): the
// popup says the photo is lost and why, and the stored path stays unset.
TEST(PhotoPlay, APhotoThatDoesNotFitOnTheDiskIsToldLost) {
  test::TempDir dir;
  if (e2e::RunLogged("unshare -rm true", dir / "probe.log") != 0)
    GTEST_SKIP() << "no mount namespace for a small file system here";
  std::string pictures = dir / "Pictures";
  fs::create_directories(pictures);
  std::string script = PhotoUpToTheCamera(
      dir, "tap CameraButton\nwait 4\nexpect-active Photo/SavedPopup\nscreenshot disk_full.png\nquit\n");
  // The file system lives as long as the game: the album is listed before it goes.
  std::string inside = "mount -t tmpfs -o size=512k none " + Quote(pictures) + " && " +
                       e2e::GameCommand(Args(dir, script, pictures)) + "; s=$?; ls -A " + Quote(pictures) +
                       "/Makeover > " + Quote(dir / "left.txt") + "; exit $s";
  std::string log = dir / "run.log";
  int status = e2e::RunLogged("unshare -rm sh -c " + Quote(inside), log);
  std::string out = e2e::ReadFile(log);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("error: Gallery: the picture was not saved"), std::string::npos) << out;
  EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
  EXPECT_EQ(e2e::ReadFile(dir / "left.txt"), "") << "nothing half written is left";
  nlohmann::json settings = nlohmann::json::parse(e2e::ReadFile(dir / "data/settings.json"));
  EXPECT_FALSE(settings.contains("OldPath")) << settings.dump();
  EXPECT_TRUE(fs::exists(dir / "disk_full.png"));
}

// A small window takes the photo at the size of the design, as a phone's screen would.
TEST(PhotoPlay, APhotoInASmallWindowIsOfTheDesignSize) {
  test::TempDir dir;
  if (e2e::RunLogged("command -v xvfb-run", dir / "probe.log") != 0) GTEST_SKIP() << "no xvfb-run";
  std::string script = PhotoUpToTheCamera(dir, "tap CameraButton\nframes 2\nquit\n");
  std::string log = dir / "run.log";
  std::string args = Args(dir, script, dir / "Pictures");
  args.replace(args.find("--headless"), std::string("--headless").size(), "--size 540x960");
  int status = e2e::RunLogged("SDL_AUDIODRIVER=dummy xvfb-run -a env " + e2e::GameCommand(args), log);
  std::string out = e2e::ReadFile(log);
  ASSERT_EQ(status, 0) << out;
  std::vector<std::string> photos = plat::ListFolder(dir / "Pictures/Makeover", "*.png");
  ASSERT_EQ(photos.size(), 1u) << out;
  eng::Image photo;
  std::string error;
  ASSERT_TRUE(eng::ReadPng(photos[0], photo, error)) << error;
  EXPECT_EQ(photo.width, 1080);
  EXPECT_EQ(photo.height, 1920);
}

}  // namespace
