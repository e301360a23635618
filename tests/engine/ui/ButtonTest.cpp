/*
 * Drives buttons by tap, by a direct Click and through scene text, and reads the outcome from
 * gCalls, the log that listeners and scene handlers append to. A click first runs the bindings,
 * which name a target object and a handler, and then the listeners added in code, each tied to an
 * owner. Tests that look at two phases clear the log in between. Taps need a frame to have run
 * after the objects were made, while Click needs no pointer at all.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/UIImage.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class ButtonTest : public UITest {
 protected:
  // Three buttons in a row at canvas x = -300, 0, 300.
  std::vector<eng::Button*> Row() {
    // Centres are 300 apart and the images 200 wide, so the buttons span -400 to -200, -100 to 100
    // and 200 to 400, and a tap at one centre can't touch a neighbour.
    auto* canvas = MakeCanvas();
    std::vector<eng::Button*> out;
    for (int i = 0; i < 3; ++i) {
      auto* o = Child(canvas, "B" + std::to_string(i), {-300.f + 300.f * i, 0});
      Add<eng::UIImage>(o, {200, 200});
      out.push_back(o->AddComponent<eng::Button>());
    }
    return out;
  }
  // Splices the onClick JSON as it stands into a small scene with a recorder under id "l". A scene
  // that fails to build returns before Begin, so the same world can take the next attempt.
  bool Load(const std::string& onClick) {
    std::string text = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Listener", "id": "l", "components": [{"type": "UITestRecorder"}]},
        {"name": "Btn", "components": [{"type": "Image", "size": [200, 200]},
                                       {"type": "Button", "onClick": )" +
                       onClick + "}]}]}]}";
    std::vector<eng::GameObject*> roots;
    if (!world.scenes().BuildFromText(text, "test.json", roots)) return false;
    world.Begin(roots);
    return true;
  }
};

// The loop index is captured by value, so each row button reports its own number whatever the tap
// order. RemoveAllListeners takes away only what code added: the scene's two bindings still run
// afterwards.
TEST_F(ButtonTest, SceneBindingsRunBeforeCodeListenersEachKeepingItsOwnIndex) {
  ASSERT_TRUE(Load(R"([{"target": "#l", "handler": "Pick", "arg": 7}, {"target": "#l", "handler": "Ping"}])"));
  auto* fromScene = world.Find("Canvas/Btn")->GetComponent<eng::Button>();
  fromScene->AddListener(fromScene, [] { gCalls.push_back("code"); });
  auto row = Row();
  for (int i = 0; i < 3; ++i) row[i]->AddListener(row[i], [i] { gCalls.push_back("row " + std::to_string(i)); });
  Frames(1);
  Tap(Screen(0, 0));  // the middle row button lies over the scene button
  Tap(Screen(300, 0));
  Tap(Screen(-300, 0));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"row 1", "row 2", "row 0"}));
  gCalls.clear();
  fromScene->Click();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Pick 7", "Ping", "code"}));
  gCalls.clear();
  fromScene->RemoveAllListeners();
  fromScene->Click();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Pick 7", "Ping"}));
}

// The binding points at the button's own object, so the copy's binding must point at the copy. A
// single "Ping" shows both that the binding came along and that the original's listener did not.
TEST_F(ButtonTest, ACopyCallsItsOwnObjectAndLeavesCodeListenersBehind) {
  auto* original = Row()[0];
  auto* self = original->gameObject();
  self->AddComponent<Recorder>();
  original->onClick.bindings.push_back({self, "Ping", {}});
  original->AddListener(original, [] { gCalls.push_back("original's listener"); });
  eng::GameObject* copy = world.Instantiate(*self, self->transform().parent()->gameObject);
  copy->name = "Copy";
  copy->GetComponent<eng::Button>()->Click();
  ASSERT_EQ(copy->GetComponent<eng::Button>()->onClick.bindings.size(), 1u);
  EXPECT_EQ(copy->GetComponent<eng::Button>()->onClick.bindings[0].target, copy);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Ping"}));
}

// Two entries depend on the destroyed object: the scene binding that targets it and the listener
// it owns. The last listener is owned by the button, so it alone survives.
TEST_F(ButtonTest, ListenersAndBindingsOfADestroyedBehaviourAreSkipped) {
  ASSERT_TRUE(Load(R"([{"target": "#l", "handler": "Ping"}])"));
  auto* button = world.Find("Canvas/Btn")->GetComponent<eng::Button>();
  auto* listener = world.Find("Canvas/Listener")->GetComponent<Recorder>();
  button->AddListener(listener, [] { gCalls.push_back("owned"); });
  button->AddListener(button, [] { gCalls.push_back("the button's own"); });
  world.Destroy(listener->gameObject());
  Frames(1);
  button->Click();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"the button's own"}));
}

TEST_F(ButtonTest, BadBindingsFailTheSceneWithTheReason) {
  struct Case {
    const char* onClick;
    const char* says;
  } cases[] = {
      {R"([{"target": "#l", "handler": "Nope"}])", "has no handler \"Nope\""},
      {R"([{"target": "#l", "handler": "Pick", "arg": "x"}])", "takes a whole number"},
      {R"([{"target": "#l", "handler": "Pick"}])", "give it an \"arg\""},
      {R"([{"target": "#l", "handler": "Ping", "arg": 3}])", "takes no argument"},
      {R"([{"target": "#missing", "handler": "Ping"}])", "no object with id"},
      {R"({"target": "#l"})", "expected a list"},
  };
  for (auto& c : cases) {
    // Without this, a message left by an earlier case could satisfy the checks of a later one.
    eng::Log::Clear();
    EXPECT_FALSE(Load(c.onClick)) << c.onClick;
    EXPECT_TRUE(eng::Log::Contains(c.says)) << c.onClick;
    EXPECT_TRUE(eng::Log::Contains("Button.onClick")) << c.onClick;
  }
}

TEST_F(ButtonTest, NotInteractableIgnoresTapsAndDrawsAtHalfAlpha) {
  auto row = Row();
  row[1]->interactable = false;
  row[1]->AddListener(row[1], [] { gCalls.push_back("clicked"); });
  auto sprite = std::make_shared<eng::Sprite>();
  // Only the middle button gets a sprite, which is why exactly one draw is expected from a row of
  // three.
  row[1]->gameObject()->GetComponent<eng::UIImage>()->sprite = sprite;
  RecordingRenderer out;
  Frames(1);
  world.rendering().Draw(out);
  Tap(Screen(0, 0));
  EXPECT_TRUE(gCalls.empty());
  ASSERT_EQ(out.sprites.size(), 1u);
  EXPECT_FLOAT_EQ(out.sprites[0].color.a, 0.5f);
  row[1]->interactable = true;
  Tap(Screen(0, 0));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"clicked"}));
}

TEST_F(ButtonTest, PressShrinksTheButtonAtOnceAndReleaseBringsItBack) {
  auto row = Row();
  // A reference, not a copy, so the later checks read the scale as the frames change it.
  auto& scale = row[0]->transform()->localScale;
  Frames(1);
  world.pointer().Press(Screen(-300, 0));
  Frames(1);
  EXPECT_FLOAT_EQ(scale.x, eng::Button::kPressedScale);
  world.pointer().Release(Screen(-300, 0));
  // The way back takes several frames, unlike the press, which shows after one. By then the scale
  // must be exactly 1 again.
  Frames(30);
  EXPECT_EQ(scale, (eng::Vec3{1, 1, 1}));
  // Dragging off before the release is no click.
  row[0]->AddListener(row[0], [] { gCalls.push_back("clicked"); });
  world.pointer().Press(Screen(-300, 0));
  Frames(1);
  // The button reaches only 100 up from its centre, so 500 is well outside it when the release
  // comes.
  world.pointer().MoveTo(Screen(-300, 500));
  world.pointer().Release(Screen(-300, 500));
  Frames(1);
  EXPECT_TRUE(gCalls.empty());
}

}  // namespace
}  // namespace uitest
