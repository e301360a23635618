/*
 * Gives UI tests a fixture, a drawing record and a call record that work together. A test builds
 * its tree with MakeCanvas, Child and Add, then drives it with Tap at points worked out by Screen.
 * Handlers on Recorder append to the shared gCalls list, which UITest::SetUp empties, so every
 * test compares against calls of its own. RecordingRenderer holds the draws made since the latest
 * BeginFrame, so its lists must be read before another frame begins.
 */
#pragma once
// A canvas to build controls on, a renderer that records what is drawn, and a
// behaviour whose handlers record how buttons and fields call them.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Canvas.h"
#include "engine/render/IRenderer.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace uitest {

inline std::vector<std::string> gCalls;

class Recorder : public eng::Behaviour {
 public:
  void Ping() { gCalls.push_back("Ping"); }
  void Pick(int i) { gCalls.push_back("Pick " + std::to_string(i)); }
  void Echo(std::string s) { gCalls.push_back("Echo " + s); }
  static void Describe(eng::TypeBuilder<Recorder>& t) {
    t.Handler("Ping", &Recorder::Ping).Handler("Pick", &Recorder::Pick).Handler("Echo", &Recorder::Echo);
  }
};

class RecordingRenderer : public eng::IRenderer {
 public:
  std::vector<eng::SpriteDraw> sprites;
  std::vector<eng::TextDraw> texts;
  std::vector<std::pair<eng::Vec2, eng::Vec2>> clips;
  void BeginFrame(eng::Color) override {
    sprites.clear();
    texts.clear();
    clips.clear();
  }
  void DrawSprite(const eng::SpriteDraw& d) override { sprites.push_back(d); }
  void DrawText(const eng::TextDraw& d) override { texts.push_back(d); }
  void DrawImage(const eng::ImageDraw&) override {}
  // Pushes are recorded and pops are not, so the list gives clip rectangles in order but not how
  // they nest.
  void PushClip(eng::Vec2 min, eng::Vec2 max) override { clips.emplace_back(min, max); }
  void PopClip() override {}
  void EndFrame() override {}
  bool Capture(eng::Image&) override { return false; }
};

// Screen centre = canvas (0, 0); canvas y is up, screen y down.
inline eng::Vec2 Screen(float canvasX, float canvasY) {
  // One canvas unit counts as one screen unit: canvas (10, 20) lands 10 right of the centre and 20
  // less in y.
  return {test::kTestScreenCentre.x + canvasX, test::kTestScreenCentre.y - canvasY};
}

class UITest : public test::WorldTest {
 public:
  using WorldTest::WorldTest;

 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gCalls.clear();
    // Runs again for each test in the process, so registering the same type repeatedly has to be
    // harmless.
    eng::TypeRegistry::Instance().Register<Recorder>("UITestRecorder");
  }
  eng::GameObject* MakeCanvas(int order = 0) {
    auto* c = world.CreateObject("Canvas");
    c->AddComponent<eng::Canvas>()->sortingOrder = order;
    return c;
  }
  eng::GameObject* Child(eng::GameObject* parent, const std::string& name, eng::Vec2 at = {}) {
    auto* o = world.CreateObject(name, parent);
    o->transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  template <class G>
  G* Add(eng::GameObject* o, eng::Vec2 size) {
    G* g = o->AddComponent<G>();
    g->size = size;
    return g;
  }
  void Tap(eng::Vec2 screen) {
    // Press and release each get a frame of their own, so a control sees the two halves of the tap
    // separately.
    world.pointer().Press(screen);
    Frames(1);
    world.pointer().Release(screen);
    Frames(1);
  }
};

}  // namespace uitest
