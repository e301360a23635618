// Photos played with the real program, headless: the dress-up winner is
// photographed into the album of --gallery-dir, the album shows it, a picture is
// picked from the gallery and a pick cancelled; the next start's menu album
// shows the same photo again.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/io/ImageCodec.h"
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
std::string Play(const test::TempDir& dir, const std::string& script, const std::string& scene) {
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
  std::string out = Play(dir, "photo.play", "06_Dressup");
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

  std::string next = Play(dir, "photo_menu.play", "02_MainMenu");
  EXPECT_NE(next.find("Loaded texture from " + saved[0].string()), std::string::npos) << next;
}

}  // namespace
