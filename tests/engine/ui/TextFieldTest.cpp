/*
 * Exercises a text field's focus, typing, limit and display, with a fake input device that writes
 * its calls to gCalls. Focus, by tap, by call or on being shown, makes the field the one that
 * KeyboardFocus sends characters and keys to. The device, the keyboard listener and the field's
 * events write to the same log, so the tests can check the order between them. The stored text and
 * the text on screen are checked apart, since a long entry is shortened only for display.
 */
#include "engine/ui/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/platform/IDevice.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class FakeTextInput : public eng::ITextInput {
 public:
  void Begin() override { gCalls.push_back("input begin"); }
  void End() override { gCalls.push_back("input end"); }
};

class TextFieldTest : public UITest {
 protected:
  // The base class is constructed before the input member, so during that time the address may be
  // kept but the object not used.
  TextFieldTest() : UITest({.textInput = &input}) {}
  void SetUp() override {
    UITest::SetUp();
    auto* canvas = MakeCanvas();
    auto* o = Child(canvas, "Name", {0, 200});
    field = Add<eng::TextField>(o, {600, 100});
    shown = Add<eng::Text>(Child(o, "Text"), {600, 100});
    auto* recorder = Child(canvas, "Demo");
    recorder->AddComponent<Recorder>();
    // Each change is logged twice on purpose: "Echo" from this binding, then "changed" from the
    // listener below, which pins down that bindings run first.
    field->onValueChanged.bindings.push_back({recorder, "Echo", {}});
    field->onValueChanged.AddListener(field, [](const std::string& t) { gCalls.push_back("changed " + t); });
    field->onEndEdit.AddListener(field, [](const std::string& t) { gCalls.push_back("end " + t); });
    field->onReturn.AddListener(field, [] { gCalls.push_back("return"); });
    eng::TextField::AddKeyboardListener([](bool show, int height) {
      gCalls.push_back("keyboard " + std::to_string(show) + " " + std::to_string(height));
    });
    Frames(1);
  }
  FakeTextInput input;
  eng::TextField* field = nullptr;
  eng::Text* shown = nullptr;
};

// Backspace must remove a whole character: "é" is more than one byte in UTF-8, and the text goes
// back to "A". Return is reported first, then the input ends, the keyboard goes, and only then
// comes the end of the edit.
TEST_F(TextFieldTest, TypingRaisesChangedPerCharacterAndReturnEndsEditing) {
  Tap(Screen(0, 200));
  ASSERT_TRUE(field->isFocused());
  eng::KeyboardFocus::Type("Aé");
  eng::KeyboardFocus::Press(eng::Key::Backspace);
  eng::KeyboardFocus::Press(eng::Key::Return);
  eng::KeyboardFocus::Type("x");  // no longer focused
  EXPECT_EQ(gCalls, (std::vector<std::string>{"input begin", "keyboard 1 700", "Echo A", "changed A", "Echo Aé",
                                              "changed Aé", "Echo A", "changed A", "return", "input end",
                                              "keyboard 0 0", "end A"}));
  EXPECT_EQ(field->text(), "A");
  EXPECT_EQ(shown->text, "A");
}

TEST_F(TextFieldTest, SetTextIsQuietAndTheLimitCountsCharacters) {
  field->characterLimit = 3;
  field->SetText("Lorem");
  EXPECT_EQ(field->text(), "Lor");
  EXPECT_EQ(shown->text, "Lor");
  EXPECT_TRUE(gCalls.empty());
  field->SetText("é");
  field->Focus();
  gCalls.clear();
  // "é" already fills one of three places, so "ñ" and "ü" fit, the control character takes no
  // place, and "!" is over the limit and raises no change.
  eng::KeyboardFocus::Type("ñ\x01ü!");  // control characters are dropped
  EXPECT_EQ(field->text(), "éñü");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Echo éñ", "changed éñ", "Echo éñü", "changed éñü"}));
}

TEST_F(TextFieldTest, PressingElsewhereOrAnotherFieldEndsEditing) {
  field->Focus();
  world.pointer().Press(Screen(0, -600));
  Frames(1);
  world.pointer().Release(Screen(0, -600));
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  auto* other = Add<eng::TextField>(Child(field->gameObject()->transform().parent()->gameObject, "Other"), {10, 10});
  field->Focus();
  gCalls.clear();
  // The first field must finish completely before the second begins. Its text is empty, so the
  // entry is "end " with nothing after it.
  other->Focus();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"input end", "keyboard 0 0", "end ", "input begin", "keyboard 1 700"}));
  EXPECT_EQ(eng::KeyboardFocus::current(), other);
}

TEST_F(TextFieldTest, AFieldThatFocusesWhenShownTakesTypingWithoutATap) {
  eng::GameObject* o = field->gameObject();
  o->SetActive(false);
  field->focusWhenShown = true;
  o->SetActive(true);
  // No frame runs between showing the field and typing, so the focus has to be taken during
  // SetActive itself.
  eng::KeyboardFocus::Type("Mia");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "Mia");
  EXPECT_EQ(gCalls.front(), "input begin");
}

// Half of 48 px is 24 a character, and 600 / 24 = 25. While editing, the caret leaves 24 places:
// the ellipsis and the last 23 characters, hence substr(7) of 30. Afterwards it is the first 24
// and the ellipsis.
TEST_F(TextFieldTest, ATextWiderThanTheFieldShowsAnEllipsisAwayFromTheCaret) {
  RecordingRenderer out;  // measures nothing: the field estimates half a font size a character
  // 30 characters; 25 fit in 600 px at 48 px, 24 beside the caret.
  const std::string name = "abcdefghijklmnopqrstuvwxyz0123";
  field->Focus();
  eng::KeyboardFocus::Type(name);
  Frames(1);
  world.rendering().Draw(out);
  EXPECT_EQ(shown->text, "\u2026" + name.substr(7)) << "editing keeps the end, where the caret is, in view";
  field->EndEdit();
  Frames(1);
  world.rendering().Draw(out);
  EXPECT_EQ(shown->text, name.substr(0, 24) + "\u2026");
  EXPECT_EQ(field->text(), name) << "only the display is shortened";
  field->SetText("short");
  Frames(1);
  world.rendering().Draw(out);
  EXPECT_EQ(shown->text, "short");
}

}  // namespace
}  // namespace uitest
