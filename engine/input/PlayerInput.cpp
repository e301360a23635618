/*
 * Forwards each input at once: pointer events to the world's pointer, text to the keyboard focus.
 */
#include "engine/input/PlayerInput.h"

#include "engine/run/Runtime.h"
#include "engine/input/BackKey.h"
#include "engine/input/PointerRouter.h"

namespace eng {

void DirectInput::Press(Vec2 design) { world_.pointer().Press(design); }
void DirectInput::MoveTo(Vec2 design) { world_.pointer().MoveTo(design); }
void DirectInput::Release(Vec2 design) { world_.pointer().Release(design); }
void DirectInput::Wheel(Vec2 design, float notches) { world_.pointer().Wheel(design, notches); }
void DirectInput::Type(const std::string& utf8) { KeyboardFocus::Type(utf8); }
// The qualifier is needed: a plain PressKey would find this one-argument method and not compile.
void DirectInput::PressKey(Key key) { eng::PressKey(world_, key); }

}  // namespace eng
