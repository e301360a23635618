// Window input to engine input: letterbox mapping, pointer, keys and the quit and pause flags.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/Settings.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "platform/sdl/SdlEvents.h"
#include "tests/support/TestWorld.h"

namespace {

// A landscape design of the test's own: the mapping follows whatever size the game gives.
constexpr eng::Vec2 kDesign{800, 600};

TEST(Letterbox, FitsTheDesignFrameAndMapsPointsBack) {
  struct Case {
    int outW, outH, winW, winH;
    float scale, offX, offY;
  };
  const Case cases[] = {
      {400, 300, 400, 300, 0.5f, 0, 0},      // half size
      {1000, 300, 1000, 300, 0.5f, 300, 0},  // wide: bars left and right
      {400, 500, 400, 500, 0.5f, 0, 100},    // tall: bars above and below
      {800, 600, 400, 300, 1, 0, 0},         // HiDPI: two pixels a point
  };
  for (const Case& c : cases) {
    auto l = plat::Letterbox::Fit(kDesign, c.outW, c.outH, c.winW, c.winH);
    EXPECT_FLOAT_EQ(l.scale, c.scale);
    EXPECT_FLOAT_EQ(l.offsetX, c.offX);
    EXPECT_FLOAT_EQ(l.offsetY, c.offY);
    eng::Vec2 design;
    // The design point (100, 200) seen in the window, and back.
    float ppp = float(c.outW) / c.winW;
    eng::Vec2 window{(c.offX + 100 * c.scale) / ppp, (c.offY + 200 * c.scale) / ppp};
    ASSERT_TRUE(l.WindowToDesign(window, design));
    EXPECT_NEAR(design.x, 100, 0.01);
    EXPECT_NEAR(design.y, 200, 0.01);
    if (c.offX > 0) {
      EXPECT_FALSE(l.WindowToDesign({c.offX / 2, 10}, design)) << "a press in a bar";
    }
  }
}

class SdlEventsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world.rendering().SetDesignSize(kDesign);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  // A 1000 x 300 window: the frame is 400 wide from x = 300, at half scale.
  plat::SdlEvents events{world, [] { return plat::Letterbox::Fit(kDesign, 1000, 300, 1000, 300); }};
};

TEST_F(SdlEventsTest, MouseAndFingerReachThePointerInDesignPixels) {
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));  // in the left bar: ignored
  Frames(1);
  EXPECT_FALSE(world.pointer().isDown());

  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300 + 50, 100));
  Frames(1);
  EXPECT_TRUE(world.pointer().isDown());
  EXPECT_EQ(world.pointer().position(), (eng::Vec2{100, 200}));
  events.Handle(Mouse(SDL_MOUSEMOTION, 0, 100));  // dragged into the bar: held at the edge
  Frames(1);
  EXPECT_EQ(world.pointer().position(), (eng::Vec2{0, 200}));
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, 0, 100));
  Frames(1);
  EXPECT_FALSE(world.pointer().isDown());

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f, finger.tfinger.y = 0.5f;  // the window's centre is the frame's
  events.Handle(finger);
  Frames(1);
  EXPECT_TRUE(world.pointer().isDown());
  EXPECT_EQ(world.pointer().position(), (eng::Vec2{400, 300}));
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));  // a held finger is let go
  Frames(1);
  EXPECT_FALSE(world.pointer().isDown());
}

TEST_F(SdlEventsTest, TheWheelScrollsTheViewUnderTheMouse) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* view = world.CreateObject("List", canvas)->AddComponent<eng::ScrollView>();
  view->size = kDesign;
  view->horizontal = false;
  view->content = world.CreateObject("Content", view->gameObject());
  view->contentSize = {kDesign.x, 4000};
  Frames(1);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -1;
  e.wheel.preciseY = -1;
  e.wheel.mouseX = 100, e.wheel.mouseY = 100;  // in the left bar: nobody's
  events.Handle(e);
  EXPECT_FLOAT_EQ(view->content->transform().localPosition.y, 0);
  e.wheel.mouseX = 500;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // the system reverses the wheel: so do we
  events.Handle(e);
  EXPECT_FLOAT_EQ(view->content->transform().localPosition.y, -eng::ScrollView::kWheelStep);
}

struct RecordingField : eng::KeyboardFocus {
  std::string typed;
  std::vector<eng::Key> keys;
  void OnTextTyped(const std::string& utf8) override { typed += utf8; }
  void OnKey(eng::Key k) override { keys.push_back(k); }
  void OnFocusLost() override {}
};

TEST_F(SdlEventsTest, TextAndKeysGoToTheFocusedField) {
  RecordingField field;
  eng::KeyboardFocus::Set(&field);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Zoë");
  events.Handle(text);
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_a}) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    events.Handle(e);
  }
  eng::KeyboardFocus::Clear(&field);
  EXPECT_EQ(field.typed, "Zoë");
  EXPECT_EQ(field.keys, (std::vector<eng::Key>{eng::Key::Backspace, eng::Key::Return, eng::Key::Escape}));
}

// With no field focused, Escape and a phone's back key are the game's back key.
TEST_F(SdlEventsTest, EscapeAndThePhonesBackKeyPressTheBackButton) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* home = world.CreateObject("Home", canvas);
  home->AddComponent<eng::UIImage>()->size = {100, 100};
  int pressed = 0;
  home->AddComponent<eng::Button>()->AddListener(home, [&] { ++pressed; });
  home->AddComponent<eng::BackButton>();
  Frames(1);
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    events.Handle(e);
    e.key.repeat = 1;  // held: once
    events.Handle(e);
    Frames(1);
  }
  EXPECT_EQ(pressed, 2);
}

TEST_F(SdlEventsTest, CloseQuitsAndFocusOrMinimisingPauses) {
  EXPECT_FALSE(events.paused());
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(events.paused());
  events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(events.paused()) << "still minimised";
  events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(events.paused());
  EXPECT_FALSE(events.quit());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events.Handle(quit);
  EXPECT_TRUE(events.quit());
}

// Paused, no frame comes to repaint a window that was covered and is shown
// again: the expose itself draws the picture; running, the next frame does.
TEST_F(SdlEventsTest, AnExposeWhilePausedDrawsThePictureAgain) {
  int redrawn = 0;
  events.OnExposedWhilePaused([&] { ++redrawn; });
  events.Handle(Window(SDL_WINDOWEVENT_EXPOSED));
  EXPECT_EQ(redrawn, 0);
  events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  events.Handle(Window(SDL_WINDOWEVENT_EXPOSED));
  events.Handle(Window(SDL_WINDOWEVENT_EXPOSED));
  EXPECT_EQ(redrawn, 2);
}

// No frame runs while the game is paused, so a change still waiting to be
// written goes to disk as the pause begins, whatever pauses it.
TEST_F(SdlEventsTest, APauseWritesTheChangesStillWaiting) {
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  for (SDL_Event pause : {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), background}) {
    test::TempDir dir;
    eng::Engine stored("", dir.str());
    plat::SdlEvents window{stored, [] { return plat::Letterbox::Fit(kDesign, 400, 300, 400, 300); }};
    stored.settings().SetInt("BGSound", 1);
    stored.Step(1.f / 60);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")) << "not yet due";
    window.Handle(pause);
    EXPECT_EQ(eng::Settings(dir / "settings.json").GetInt("BGSound"), 1) << pause.type << " " << int(pause.window.event);
  }
}

}  // namespace
