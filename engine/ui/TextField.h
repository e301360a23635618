#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/input/PointerTarget.h"
#include "engine/core/Fresh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;

// A one-line text input: a tap focuses it and brings up the keyboard, typed
// characters append, Backspace removes the last character, Return ends editing.
// A text wider than the field shows an ellipsis: at its start while editing, so
// the caret at the end stays in view, and at its end once editing is over.
class TextField : public Graphic, public PointerTarget, public KeyboardFocus {
 public:
  Ref<Text> textComponent;  // shows the text; the first other Text below when not set
  Ref<Text> placeholder;    // shown while the text is empty
  int characterLimit = 0;         // in characters; 0: no limit
  bool focusWhenShown = false;    // takes the keyboard whenever it is shown, so typing needs no tap first
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  UIEvent<> onReturn;

  const std::string& text() const { return text_; }
  // Sets the text without raising onValueChanged.
  void SetText(std::string t);
  bool isFocused() const { return s_->focused; }
  // What a tap does: takes the keyboard focus.
  void Focus();
  // Ends editing (onEndEdit) if the field has the focus.
  void EndEdit();

  // Class-level: told (true, height) when a field takes the keyboard and (false, 0) when it lets go.
  static int AddKeyboardListener(std::function<void(bool shown, int height)> f);
  static void RemoveKeyboardListener(int id);
  static void ResetStatics();
  static constexpr int kKeyboardHeight = 700;  // design pixels

  bool AcceptsPointer() const override { return isActiveAndEnabled(); }
  void OnUIPress(Vec2) override {}
  void OnUIDrag(Vec2) override {}
  void OnUIRelease(Vec2, bool inside) override;

  void OnTextTyped(const std::string& utf8) override;
  void OnKey(Key key) override;
  void OnFocusLost() override { Finish(); }

  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { KeyboardFocus::Clear(this); }
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }
  void Draw(IRenderer& out, const Affine& spaceToScreen) override;  // the caret

  static void Describe(TypeBuilder<TextField>& t);

 private:
  bool CaretShown() const;
  struct State {
    bool focused = false;
    float blink = 0;
    bool pointerWasDown = false;
    // What the display showed last and for what, so a text is fitted once, not every frame.
    std::string fittedFrom, fitted;
    bool fittedFocused = false;
    Vec2 fittedBox;
    float fittedWidth = 0;
  };
  // Editing is over and the focus already gone elsewhere.
  void Finish();
  void Refresh();
  Text* Display() const;
  // The text as it fits the display's box, measured by `out` where it can.
  const std::string& Fitted(IRenderer& out, const Text& d);
  static void NotifyKeyboard(bool shown, int height);

  std::string text_;
  Fresh<State> s_;
  // The class-level values with their start values, reset as one.
  struct KeyboardListeners {
    std::vector<std::pair<int, std::function<void(bool, int)>>> listeners;
    int nextId = 1;
  };
  static KeyboardListeners keyboard_;
};

inline TextField::KeyboardListeners TextField::keyboard_;

}  // namespace eng
