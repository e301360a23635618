// A frame in which nothing counted a change is the last frame again: the
// output is asked to show it as it stands, and only a change builds anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Canvas.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/Behaviour.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

// An output that still shows its last frame, so it takes every repeat.
class StillOutput : public eng::IRenderer {
 public:
  int built = 0, repeated = 0;
  std::vector<std::string> texts;  // of the last frame built
  void BeginFrame(eng::Color) override { ++built, texts.clear(); }
  void DrawSprite(const eng::SpriteDraw&) override {}
  void DrawText(const eng::TextDraw& d) override { texts.push_back(d.text); }
  void DrawImage(const eng::ImageDraw&) override {}
  void PushClip(eng::Vec2, eng::Vec2) override {}
  void PopClip() override {}
  void EndFrame() override {}
  bool RepeatFrame() override { return ++repeated, true; }
  bool Capture(eng::Image& image) override { return image = {}, true; }
};

// Game code that writes a drawn field straight, as game code does.
class Writer : public eng::Behaviour {
 public:
  eng::Text* label = nullptr;
  void Rename() { label->text = "by handler"; }
  eng::Routine WaitThenWrite(const bool& go) {
    co_await eng::WaitUntil{[&] { return go; }};
    label->text = "by routine";
  }
  static void Describe(eng::TypeBuilder<Writer>& t) { t.Handler("Rename", &Writer::Rename); }
};

class Poller : public Writer {
 public:
  int writeIn = 3;  // frames from now
  void Update() override {
    if (writeIn-- == 0) label->text = "by update";
  }
};

class StillFrameTest : public test::WorldTest {
 protected:
  StillFrameTest() : WorldTest({.renderer = &out}) {}
  void SetUp() override {
    WorldTest::SetUp();
    static bool registered = false;
    if (!registered) eng::TypeRegistry::Instance().Register<Writer>("StillFrameWriter");
    if (!registered) eng::TypeRegistry::Instance().Register<Poller>("StillFramePoller");
    registered = true;
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    word = world.CreateObject("Word", canvas);
    label = word->AddComponent<eng::Text>();
    label->text = "hello";
    writer = word->AddComponent<Writer>();
    writer->label = label;
    Frames(2);
  }
  StillOutput out;
  eng::GameObject *canvas = nullptr, *word = nullptr;
  eng::Text* label = nullptr;
  Writer* writer = nullptr;
};

TEST_F(StillFrameTest, AStillWorldIsBuiltOnceAndThenShownAgain) {
  int built = out.built;
  Frames(5);
  EXPECT_EQ(out.built, built);
  EXPECT_GE(out.repeated, 5);
  EXPECT_EQ(out.texts, (std::vector<std::string>{"hello"}));
}

TEST_F(StillFrameTest, EveryKindOfChangeBuildsTheNextFrameAnew) {
  eng::GameObject* other = world.CreateObject("Other", canvas);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"an object deactivated", [&] { other->SetActive(false); }},
      {"an object activated", [&] { other->SetActive(true); }},
      {"a component disabled", [&] { label->SetEnabled(false); }},
      {"a component enabled", [&] { label->SetEnabled(true); }},
      {"reparented", [&] { other->transform().SetParent(&word->transform()); }},
      {"placed", [&] { word->transform().SetPosition({5, 5, 0}); }},
      {"an object made", [&] { world.CreateObject("New", canvas); }},
      {"an object destroyed", [&] { world.Destroy(world.Find("New")); }},
      {"a component added", [&] { word->AddComponent<eng::Text>(); }},
      {"a tween under way", [&] { world.tweens().MoveLocal(word, {40, 0, 0}, 1); }},
      {"a handler called", [&] { word->SendMessage("Rename"); }},
      {"a tap", [&] { world.pointer().Press({1, 1}), world.pointer().Release({1, 1}); }},
      {"text typed", [&] { eng::KeyboardFocus::Type("a"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Frames(90);  // whatever the last change set going comes to rest
    int built = out.built;
    Frames(2);
    ASSERT_EQ(out.built, built) << "still before the change";
    change();
    Frames(2);  // a tween takes its start in its first frame
    EXPECT_GT(out.built, built);
  }
  EXPECT_EQ(out.texts.front(), "by handler");
}

// An update of the game's may write anything: while it runs, no frame is taken as still.
TEST_F(StillFrameTest, GameCodeThatRunsEveryFrameKeepsEveryFrameBuilt) {
  word->AddComponent<Poller>()->label = label;
  Frames(1);  // its Start
  int built = out.built;
  Frames(6);
  EXPECT_EQ(out.built, built + 6);
  EXPECT_EQ(out.texts, (std::vector<std::string>{"by update"}));
}

// A routine waiting until something holds runs no game code until it does.
TEST_F(StillFrameTest, ARoutineWaitingUntilSomethingHoldsLeavesTheFramesStillTillItResumes) {
  bool go = false;
  writer->StartCoroutine(writer->WaitThenWrite(go));
  Frames(2);
  int built = out.built;
  Frames(3);
  EXPECT_EQ(out.built, built);
  go = true;
  Frames(1);
  EXPECT_EQ(out.built, built + 1);
  EXPECT_EQ(out.texts, (std::vector<std::string>{"by routine"}));
}

TEST_F(StillFrameTest, ACaptureBuildsItsFrameThoughNothingChanged) {
  int built = out.built;
  world.rendering().CaptureThisFrame();
  Frames(1);
  EXPECT_EQ(out.built, built + 1);
  EXPECT_TRUE(world.rendering().capture());
}

}  // namespace
