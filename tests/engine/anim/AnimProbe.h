/*
 * Lets a test observe what an animation calls: a scene lists a component of type "AnimProbe", clip
 * events reach its handlers by name, and each handler goes through Note, which appends to two
 * parallel lists the test reads back. The fixture registers the type in SetUp, ahead of a test's
 * first Load, because the scene text refers to it by that name.
 */
#pragma once
// A behaviour that records the handlers called on it by name, with the frame of each call.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/io/SceneLoader.h"
#include "engine/run/Behaviour.h"
#include "engine/run/Time.h"
#include "tests/support/TestWorld.h"

namespace animtest {

class Probe : public eng::Behaviour {
 public:
  std::vector<std::string> calls;
  std::vector<long> frames;
  std::function<void()> onUpdate;  // run once, in the next Update
  void Update() override {
    // Emptied before it runs, so the callback may set another one for the next Update.
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  void Note(const std::string& name) {
    calls.push_back(name);
    frames.push_back(world().time().frameCount);
  }
  void Done() { Note("Done"); }
  void Begin() { Note("Begin"); }
  void Spot() { Note("Spot"); }
  void End() { Note("End"); }
  // The argument becomes part of the recorded name: Count(7) is noted as "Count7".
  void Count(int n) { Note("Count" + std::to_string(n)); }
  static void Describe(eng::TypeBuilder<Probe>& t) {
    t.Handler("Done", &Probe::Done)
        .Handler("Begin", &Probe::Begin)
        .Handler("Spot", &Probe::Spot)
        .Handler("End", &Probe::End)
        .Handler("Count", &Probe::Count);
  }
};

class AnimTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::TypeRegistry::Instance().Register<Probe>("AnimProbe");
  }
  bool Load(const std::string& text) { return WorldTest::Load(text, "scenes/anim.json"); }
};

}  // namespace animtest
