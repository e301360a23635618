/*
 * Passes typed text and keys to the one object holding the focus, and drops them when there is
 * none.
 */
#include "engine/input/Keyboard.h"

namespace eng {

namespace {
KeyboardFocus* gFocus = nullptr;
}

KeyboardFocus* KeyboardFocus::current() { return gFocus; }

void KeyboardFocus::Set(KeyboardFocus* f) {
  if (f == gFocus) return;
  KeyboardFocus* previous = gFocus;
  // Switched first, so OnFocusLost already sees the new holder.
  gFocus = f;
  if (previous) previous->OnFocusLost();
}

void KeyboardFocus::Clear(KeyboardFocus* f) {
  if (f && f == gFocus) gFocus = nullptr;
}

void KeyboardFocus::Type(const std::string& utf8) {
  if (gFocus) gFocus->OnTextTyped(utf8);
}

void KeyboardFocus::Press(Key key) {
  if (gFocus) gFocus->OnKey(key);
}

}  // namespace eng
