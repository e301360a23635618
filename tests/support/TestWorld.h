#pragma once
// A fresh world per test, with the engine's types registered and the console kept quiet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/RenderSystem.h"

namespace test {

// The screen of engine test worlds, in design pixels: their own, not the game's.
inline constexpr eng::Vec2 kTestScreen{800, 1200};
inline constexpr eng::Vec2 kTestScreenCentre{kTestScreen.x / 2, kTestScreen.y / 2};

inline std::string SourceDir() { return MAKEOVER_SOURCE_DIR; }

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  // Made by mkdtemp, so two test processes never share one. A name made of
  // googletest's seed (the millisecond the run started) and the fixture's
  // address repeats for two tests of one fixture started in the same
  // millisecond when their heaps are laid out alike, as AddressSanitizer's
  // are: they wrote and deleted each other's files.
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "makeover-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string str() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

class WorldTest : public ::testing::Test {
 protected:
  // `services`: fakes of the deriving fixture, which the world may call until TearDown.
  explicit WorldTest(eng::Services services = {}) : world("", "", services) {}
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    eng::RegisterEngineTypes();
    eng::TypeRegistry::Instance().ResetAllStatics();
    world.rendering().SetDesignSize(kTestScreen);
  }
  // The objects go while the fixture's fakes still stand.
  void TearDown() override { world.DestroyAll(); }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Builds and starts a scene from JSON text; false with the loader's error in LastError().
  bool Load(const std::string& text, const std::string& label = "scenes/t.json") {
    std::vector<eng::GameObject*> roots;
    bool ok = world.scenes().BuildFromText(text, label, roots);
    if (ok) world.Begin(roots);
    return ok;
  }
  static std::string LastError() {
    const std::vector<std::string> lines = eng::Log::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind("error: ", 0) == 0) return *it;
    return "";
  }
  eng::Engine world;
};

}  // namespace test
