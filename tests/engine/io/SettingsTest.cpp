/*
 * Puts eng::Settings through real files in a temporary folder: reloads, damaged or foreign
 * content, and paths that cannot be read or written. Most tests prepare what is on disk, open a
 * Settings on it, change a key, save, and then read the result back through a fresh Settings or as
 * raw text. The log is reached through static calls and outlives a test, so tests that look for a
 * report clear it first. The last test leaves the saving to a running world and watches the file
 * from frame to frame.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/run/Time.h"
#include "tests/support/TestWorld.h"

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// already sees the whole file. An existing file is truncated.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that cannot be opened gives an empty string, not an error; the burst test relies on this
// before the first write.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// HasKey answers for a key of either kind, while a getter of the wrong kind falls back to its
// default: "Title" exists, yet reads as 0 through GetInt.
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
    // The inner scope ends this object before the second one opens the path, so the values can
    // only come from the file.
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
  // The partial text sits under the temporary name only, so loading must take the real file and
  // neither merge nor prefer the other.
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
  // Checked again after the save, since writing the new file must not touch the copy set aside on
  // loading.
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), "{ not json");
  EXPECT_EQ(eng::Settings(path).GetInt("Opened"), 1);
}

TEST(SettingsTest, ValuesTheGameCannotUseReadAsAbsentAndAreWrittenBackUntilTheGameSetsThem) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  std::string path = dir / "settings.json";
  // None of the first five fits an int: a boolean, a fraction, two numbers beyond the 32-bit range
  // (which ends at 2147483647) and a list. "Kept" is the ordinary value beside them.
  WriteFile(path, R"({"BGSound": true, "Launched": 2.5, "Big": 99999999999, "Low": -99999999999,
                      "List": [1, "a"], "Kept": 7})");
  eng::Settings s(path);
  for (const char* key : {"BGSound", "Launched", "Big", "Low", "List"}) {
    EXPECT_FALSE(s.HasKey(key)) << key;
    // The fallback of -1 tells an absent key from one converted to 0 or 1, or cut down to fit.
    EXPECT_EQ(s.GetInt(key, -1), -1) << key;
  }
  // Changing another key gives Save something to write, so the file is rewritten and the foreign
  // values have to survive that.
  s.SetInt("Kept", 8);
  ASSERT_TRUE(s.Save());
  auto j = nlohmann::json::parse(ReadFile(path));
  EXPECT_EQ(j["BGSound"], true);
  EXPECT_EQ(j["Launched"], 2.5);
  EXPECT_EQ(j["Big"].get<int64_t>(), 99999999999);
  EXPECT_EQ(j["Low"].get<int64_t>(), -99999999999);
  EXPECT_EQ(j["List"], nlohmann::json::parse(R"([1, "a"])"));
  EXPECT_EQ(j["Kept"], 8);
  s.SetInt("BGSound", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(nlohmann::json::parse(ReadFile(path))["BGSound"], 1) << "a value the game sets replaces the foreign one";
  // The console said so up front: the line must not promise to keep what a write of the game replaces.
  EXPECT_TRUE(eng::Log::Contains("key \"BGSound\" holds a value the game cannot use; read as absent and kept in the "
                                 "file until the game writes that key, which replaces it"));
}

// Something other than a settings file at the path: set aside at once, never read whole, never blocking.
struct PlantedAtSettings {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* what;
  std::function<void(const std::string&)> plant;
};

class SettingsPlantedTest : public ::testing::TestWithParam<PlantedAtSettings> {};

TEST_P(SettingsPlantedTest, IsSetAsideAndAFreshFileIsWritten) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  std::string path = dir / "settings.json";
  GetParam().plant(path);
  eng::Settings s(path);
  // For the huge file this shows the content was not used, because its JSON is well formed and
  // does hold "Launched".
  EXPECT_FALSE(s.HasKey("Launched"));
  EXPECT_TRUE(eng::Log::Contains("kept as " + path + ".corrupt-1")) << eng::Log::Lines().back();
  s.SetInt("Launched", 1);
  ASSERT_TRUE(s.Save());
  // symlink_status looks at the entry itself; plain status would follow a link left at the path
  // and judge its target.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_EQ(eng::Settings(path).GetInt("Launched"), 1);
}

// Each entry defeats a plain open-and-read differently: opening a fifo normally waits for a
// writer, /dev/zero has no end, the huge file is valid but too long, and a folder has no text to
// read.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsPlantedTest,
    ::testing::Values(PlantedAtSettings{"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      PlantedAtSettings{"endless", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
                      PlantedAtSettings{"huge",
                              [](const std::string& p) {
                                // 2 << 20 is 2097152, so the padding alone is 2 MiB.
                                WriteFile(p, "{\"Launched\": 1, \"pad\": \"" + std::string(2 << 20, 'x') + "\"}");
                              }},
                      PlantedAtSettings{"folder", [](const std::string& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SettingsTest, AFileThatCannotBeReadIsNeverReplaced) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  // A link to itself exists but cannot be opened, even for root (unlike a file without read permission).
  std::string path = dir / "settings.json";
  // The relative target is resolved from the link's own folder, so the link leads back to itself
  // and opening it fails with too many levels of links.
  std::filesystem::create_symlink("settings.json", path);
  eng::Settings s(path);
  EXPECT_TRUE(eng::Log::Contains("cannot read " + path));
  s.SetInt("Launched", 1);
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the unreadable file stays where it is";
}

TEST(SettingsTest, ALinkPlantedBesideTheFileIsNotWrittenThrough) {
  test::TempDir dir;
  std::string path = dir / "settings.json";
  WriteFile(dir / "victim", "precious");
  // The link has the name a fixed temporary file would use; opening that for writing would follow
  // it and overwrite the victim.
  std::filesystem::create_symlink(dir / "victim", path + ".tmp");
  eng::Settings s(path);
  s.SetInt("Launched", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
  // Renaming the planted link into place would leave a link here, so the entry itself must be a
  // regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_EQ(eng::Settings(path).GetInt("Launched"), 1);
}

TEST(SettingsTest, AFolderThatCannotBeWrittenIsReportedOnceAndRetriedOnlyAfterAChange) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  // A file where the data folder should be fails every write, even for root.
  WriteFile(dir / "data", "");
  eng::Settings s(dir / "data/settings.json");
  s.SetInt("Launched", 1);
  // A failed Save keeps answering false, even on calls with no new change between them.
  for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(s.Save());
  s.SetInt("Launched", 1);
  EXPECT_FALSE(s.Save());
  s.SetInt("Launched", 2);
  EXPECT_FALSE(s.Save());
  int reports = 0;
  // Each matching line adds 1. Twelve saves fail (ten in the loop, then one after each SetInt),
  // yet the log may hold a single report.
  for (auto& line : eng::Log::Lines()) reports += line.find("cannot write") != std::string::npos;
  EXPECT_EQ(reports, 1);
  std::filesystem::remove(dir / "data");
  // The blocking file is gone and nothing here makes a folder, so this save has to create "data"
  // itself. The value differs from the last one, which makes it a change to save.
  s.SetInt("Launched", 3);
  EXPECT_TRUE(s.Save()) << "a change after the folder is usable again is saved";
  EXPECT_EQ(eng::Settings(dir / "data/settings.json").GetInt("Launched"), 3);
}

// The world's frames write what changed on the world's own clock: a burst of
// changes (a carousel swiped every frame) costs a few writes, not one a frame,
// yet what is on disk is never more than half a second behind, also while the
// game's time is stopped, and the last change lands once the burst is over.
TEST(SettingsTest, TheWorldWritesABurstOfChangesTogetherAndWithinHalfASecond) {
  test::TempDir dir;
  eng::Engine world("", dir.str());
  world.time().timeScale = 0;
  std::string path = dir / "settings.json";
  // No file yet counts as 0, the same as onDisk at the start, so the first write shows up as a
  // difference.
  auto stored = [&] {
    std::string text = ReadFile(path);
    return text.empty() ? 0 : nlohmann::json::parse(text).value("Doll_Selected", 0);
  };
  constexpr float kStep = 1.f / 60;
  constexpr int kHalfSecond = 30;  // frames
  int writes = 0, onDisk = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    // The value is the frame's number, so frame minus onDisk is how many frames the file lags
    // behind.
    world.settings().SetInt("Doll_Selected", frame);
    world.Step(kStep);
    if (stored() != onDisk) ++writes, onDisk = stored();
    // At frame 30 this needs a stored value of at least 1; up to frame 29 an unwritten file still
    // passes.
    EXPECT_GT(onDisk, frame - kHalfSecond) << "frame " << frame;
  }
  // 120 steps of 1/60 make 2 seconds: one write for each save delay that fits in them, plus one
  // for the edge.
  EXPECT_LE(writes, 120 * kStep / eng::Settings::kSaveDelaySeconds + 1);
  // No more changes come, so the pending value must land within 30 further frames.
  int frame = 0;
  while (stored() != 120 && frame < kHalfSecond) world.Step(kStep), ++frame;
  EXPECT_EQ(stored(), 120) << "after " << frame << " quiet frames";
}

}  // namespace
