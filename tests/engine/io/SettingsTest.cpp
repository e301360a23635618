#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"
#include "tests/support/TestWorld.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsTest, AbsentKeysReadAsDefaultsAndKindsDoNotMix) {
  eng::Settings s;
  EXPECT_EQ(s.GetInt("PanelShown"), 0);
  EXPECT_EQ(s.GetString("Title"), "");
  EXPECT_FALSE(s.HasKey("Opened"));
  s.SetString("Title", "Look");
  EXPECT_EQ(s.GetInt("Title"), 0);
  EXPECT_TRUE(s.HasKey("Title"));
}

TEST(SettingsTest, ValuesSurviveAReload) {
  test::TempDir dir;
  {
    eng::Settings s(dir / "settings.json");
    s.SetInt("BGSound", 1);
    s.SetString("OldPath", "/pictures/a b.png");
    ASSERT_TRUE(s.Save());
  }
  eng::Settings again(dir / "settings.json");
  EXPECT_EQ(again.GetInt("BGSound"), 1);
  EXPECT_EQ(again.GetString("OldPath"), "/pictures/a b.png");
}

TEST(SettingsTest, AnInterruptedWriteLeavesTheLastGoodFile) {
  test::TempDir dir;
  std::string path = dir / "settings.json";
  {
    eng::Settings s(path);
    s.SetInt("Opened", 1);
    ASSERT_TRUE(s.Save());
  }
  // A crash mid-write leaves only a partial temporary file beside the real one.
  WriteFile(path + ".tmp", "{\"Opened\": 1, \"BGS");
  eng::Settings after(path);
  EXPECT_EQ(after.GetInt("Opened"), 1);
  EXPECT_FALSE(after.HasKey("BGS"));
}

TEST(SettingsTest, CorruptFileIsReportedKeptAsideAndReadAsEmpty) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  std::string path = dir / "settings.json";
  WriteFile(path, "{ not json");
  eng::Settings s(path);
  EXPECT_FALSE(s.HasKey("Opened"));
  EXPECT_TRUE(eng::Log::Contains("is corrupt"));
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), "{ not json") << "the damaged file is kept, not overwritten";
  s.SetInt("Opened", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), "{ not json");
  EXPECT_EQ(eng::Settings(path).GetInt("Opened"), 1);
}

}  // namespace
