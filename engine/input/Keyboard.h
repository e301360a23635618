#pragma once
#include <string>

namespace eng {

enum class Key { Return, Escape, Backspace, Down };

// Keys and typed text go to the focused text field, if any.
class KeyboardFocus {
 public:
  virtual ~KeyboardFocus() = default;
  virtual void OnTextTyped(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

  static KeyboardFocus* current();
  static void Set(KeyboardFocus* f);  // the previous focus gets OnFocusLost
  static void Clear(KeyboardFocus* f);  // if f has the focus, nobody has it afterwards
  static void Type(const std::string& utf8);
  // True when a focused field took the key.
  static bool Press(Key key);
  // Whether `key` went down in this frame, for behaviours that answer a key
  // whoever has the focus; the world forgets the presses at the frame's end.
  static bool WasPressed(Key key);
  static void EndFrame();
};

}  // namespace eng
