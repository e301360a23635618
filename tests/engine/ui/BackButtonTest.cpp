// The back key: offered to the back buttons on screen, topmost first; a
// button takes it only where a tap could reach it; a focused field takes
// Escape before the screen does.
#include "engine/ui/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

// Each button built here adds its own name to gCalls when clicked, so the order of the entries
// tells which button took each press.
class BackButtonTest : public UITest {
 protected:
  // The click listener is owned by the button itself and captures the name by value, since it runs
  // long after this call has returned.
  eng::Button* BackButtonAt(eng::GameObject* parent, const std::string& name, eng::Vec2 at) {
    auto* o = Child(parent, name, at);
    Add<eng::UIImage>(o, {120, 120});
    auto* b = o->AddComponent<eng::Button>();
    b->AddListener(b, [name] { gCalls.push_back(name); });
    o->AddComponent<eng::BackButton>();
    return b;
  }
  // One frame follows the key, so whatever the press sets off has had its turn before a test looks
  // at gCalls.
  void Back() {
    eng::PressKey(world, eng::Key::Escape);
    Frames(1);
  }
};

// Three presses walk down the stack. "later" wins as the later sibling on the canvas with order
// 10. Once it is hidden, "close" is next, and once that is not interactable, the press falls
// through to "home" on canvas 0.
TEST_F(BackButtonTest, TheTopmostReachableBackButtonTakesThePress) {
  auto* screen = MakeCanvas(0);
  BackButtonAt(screen, "home", {-400, 800});
  auto* popups = MakeCanvas(10);
  auto* popup = Child(popups, "Popup");
  eng::Button* close = BackButtonAt(popup, "close", {300, 300});
  auto* later = BackButtonAt(popup, "later", {-300, 300});
  Frames(1);
  Back();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"later"})) << "of two alike, the one drawn above";
  later->gameObject()->SetActive(false);
  Back();
  close->interactable = false;
  Back();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"later", "close", "home"}));
}

// The shade has no button of its own. It spans 540 to each side and 960 up and down, so it covers
// "home" at (-400, 800), and the press must do nothing rather than reach through it.
TEST_F(BackButtonTest, AButtonCoveredByWhatTakesThePointerIsLeftAlone) {
  auto* screen = MakeCanvas(0);
  BackButtonAt(screen, "home", {-400, 800});
  auto* shade = Child(MakeCanvas(50), "Shade");  // a loading screen, an ad's backdrop
  Add<eng::UIImage>(shade, {1080, 1920});
  Frames(1);
  Back();
  EXPECT_TRUE(gCalls.empty());
  shade->SetActive(false);
  Back();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"home"}));
}

TEST_F(BackButtonTest, AFocusedFieldTakesEscapeFirst) {
  auto* canvas = MakeCanvas();
  BackButtonAt(canvas, "home", {-400, 800});
  Add<eng::TextField>(Child(canvas, "Name", {0, 0}), {600, 100});
  Frames(1);
  Tap(Screen(0, 0));
  Back();
  EXPECT_TRUE(gCalls.empty()) << "escape only ends the editing";
  Back();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"home"}));
}

}  // namespace
}  // namespace uitest
