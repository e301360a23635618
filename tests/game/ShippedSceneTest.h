#pragma once
// A world on the game's own content folder with every type registered and the
// class-level values as a new process has them: for tests on the shipped scenes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/DesignSize.h"
#include "tests/game/FreshGameTypes.h"
#include "tests/support/TestWorld.h"

namespace test {

class ShippedSceneTest : public ::testing::Test {
 protected:
  // `services`: fakes of the deriving fixture, which the world may call until TearDown.
  explicit ShippedSceneTest(eng::Services services = {}) : world(SourceDir() + "/content", "", services) {}
  // The objects go while the fixture's fakes still stand.
  void TearDown() override { world.DestroyAll(); }
  void SetUp() override {
    FreshGameTypes();
    world.rendering().SetDesignSize(game::kDesignSize);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.f / 60);
  }
  void Seconds(float s) { Frames(int(s * 60)); }
  // The console's error lines so far, one a line.
  std::string Errors() const {
    std::string out;
    for (const std::string& l : eng::Log::Lines())
      if (l.rfind("error: ", 0) == 0) out += l + "\n";
    return out;
  }
  eng::Engine world;
};

}  // namespace test
