// Off screen only the frames that are read get drawn; a window draws them all.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/Behaviour.h"
#include "engine/run/Time.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

// Stands in for the output and records what the render system asks of it: frames begun, frames
// skipped, and the texts in drawing order.
class FrameCounter : public eng::IRenderer {
 public:
  int drawn = 0, skipped = 0;
  std::vector<std::string> texts, textsWhenRead;  // this frame's
  // The list is emptied here and not in SkipFrame, so after a skipped frame it still holds the
  // last drawn one.
  void BeginFrame(eng::Color) override { ++drawn, texts.clear(); }
  void DrawSprite(const eng::SpriteDraw&) override {}
  void DrawText(const eng::TextDraw& d) override { texts.push_back(d.text); }
  void DrawImage(const eng::ImageDraw&) override {}
  void PushClip(eng::Vec2, eng::Vec2) override {}
  void PopClip() override {}
  void EndFrame() override {}
  void SkipFrame() override { ++skipped; }
  bool Capture(eng::Image& image) override {
    // Copies the list at the moment of reading, since more may be drawn before the frame is over.
    textsWhenRead = texts;
    image = {};
    return true;
  }
};

// Reads the screen as the game's own capture does: ask for the frame, read it at its end.
class ScreenReader : public eng::Behaviour {
 public:
  std::vector<bool> drawnWhenRead;
  // With askAfterDrawing the first wait moves the request past this frame's drawing, so the second
  // wait ends with the next frame.
  eng::Routine Read(bool askAfterDrawing) {
    if (askAfterDrawing) co_await eng::EndOfFrame{};
    world().rendering().RequestFrame();
    co_await eng::EndOfFrame{};
    drawnWhenRead.push_back(world().rendering().drewLastFrame());
  }
};

class RenderSystemTest : public test::WorldTest {
 protected:
  // The base is built before the member out, so it receives only an address; nothing may be drawn
  // through it until construction is done.
  RenderSystemTest() : WorldTest({.renderer = &out}) {}
  void SetUp() override {
    WorldTest::SetUp();
    // SetUp runs before each test but the type registry is shared by them, so the type is
    // registered once per process.
    static bool registered = false;
    if (!registered) eng::TypeRegistry::Instance().Register<ScreenReader>("RenderTestScreenReader");
    registered = true;
    reader = world.CreateObject("reader")->AddComponent<ScreenReader>();
  }
  FrameCounter out;
  ScreenReader* reader = nullptr;
};

TEST_F(RenderSystemTest, AWindowDrawsEveryFrame) {
  Frames(3);
  EXPECT_EQ(out.drawn, 3);
  EXPECT_EQ(out.skipped, 0);
}

TEST_F(RenderSystemTest, ARedrawDrawsThePictureAgainWithoutAFramePassing) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  world.CreateObject("Word", canvas)->AddComponent<eng::Text>()->text = "hello";
  world.rendering().SetDrawEveryFrame(false);
  Frames(1);
  const long frame = world.time().frameCount;
  world.rendering().Redraw(out);
  // The frame before was run with drawing on demand and no request, so this one drawing is the
  // Redraw.
  EXPECT_EQ(out.drawn, 1);
  EXPECT_EQ(out.texts, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(world.time().frameCount, frame);
}

TEST_F(RenderSystemTest, OffScreenOnlyTheFramesThatAreReadAreDrawn) {
  world.rendering().SetDrawEveryFrame(false);
  Frames(3);
  EXPECT_EQ(out.drawn, 0);
  EXPECT_EQ(out.skipped, 3);

  reader->StartCoroutine(reader->Read(false));  // asked before the frame is drawn: this frame
  Frames(1);
  EXPECT_EQ(out.drawn, 1);
  reader->StartCoroutine(reader->Read(true));  // asked once this frame is drawn: the next one
  Frames(1);
  EXPECT_EQ(out.drawn, 1);
  Frames(3);
  // Of these three frames only the first was asked for, so drawn goes from 1 to 2.
  EXPECT_EQ(out.drawn, 2);
  EXPECT_EQ(reader->drawnWhenRead, (std::vector<bool>{true, true}));
  // Eight frames ran in all: three skipped, one drawn, one skipped, one drawn, two skipped.
  EXPECT_EQ(out.skipped, 6);
}

TEST_F(RenderSystemTest, ACaptureLeavesOutWhatIsDrawnOverTheGameButTheScreenShowsIt) {
  auto label = [&](const char* text, int order, bool over) {
    eng::GameObject* c = world.CreateObject(text);
    auto* canvas = c->AddComponent<eng::Canvas>();
    canvas->sortingOrder = order, canvas->overTheGame = over;
    c->AddComponent<eng::Text>()->text = text;
  };
  // Made first but sorted last: order 1000 puts it after the game's 0, so the drawing order comes
  // from sortingOrder, not creation.
  label("ad", 1000, true);
  label("game", 0, false);
  Frames(1);
  EXPECT_EQ(out.texts, (std::vector<std::string>{"game", "ad"}));
  world.rendering().CaptureThisFrame();
  Frames(1);
  // When the picture was read only the game had been drawn; by the end of the same frame the list
  // holds both.
  EXPECT_EQ(out.textsWhenRead, (std::vector<std::string>{"game"}));
  EXPECT_EQ(out.texts, (std::vector<std::string>{"game", "ad"}));
  EXPECT_TRUE(world.rendering().capture());
}

}  // namespace
