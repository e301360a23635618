/*
 * Keeps one process-wide focus pointer and a bit mask of the keys pressed. Text and keys go to the
 * focus holder, while the mask fills whether or not anyone has the focus and lasts until EndFrame.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/PictureChanges.h"

namespace eng {

namespace {
KeyboardFocus* gFocus = nullptr;
unsigned gPressed = 0;  // one bit per key
unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

KeyboardFocus* KeyboardFocus::current() { return gFocus; }

void KeyboardFocus::Set(KeyboardFocus* f) {
  if (f == gFocus) return;
  KeyboardFocus* previous = gFocus;
  // Switched before the callback, so current() inside OnFocusLost already gives the new holder.
  gFocus = f;
  if (previous) previous->OnFocusLost();
}

void KeyboardFocus::Clear(KeyboardFocus* f) {
  if (f && f == gFocus) gFocus = nullptr;
}

void KeyboardFocus::Type(const std::string& utf8) {
  PictureChanges::Mark();
  if (gFocus) gFocus->OnTextTyped(utf8);
}

bool KeyboardFocus::Press(Key key) {
  gPressed |= Bit(key);
  if (!gFocus) return false;
  gFocus->OnKey(key);
  return true;
}

bool KeyboardFocus::WasPressed(Key key) { return (gPressed & Bit(key)) != 0; }

void KeyboardFocus::EndFrame() { gPressed = 0; }

}  // namespace eng
