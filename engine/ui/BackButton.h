#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/BackKey.h"

namespace eng {

// Lets the back key press the button it sits on (a popup's close button, a
// screen's home button) when a tap could: the button shows, takes taps and
// nothing that takes the pointer covers it.
class BackButton : public Component, public BackTarget {
 public:
  bool OnBack() override;
  static void Describe(TypeBuilder<BackButton>&) {}
};

}  // namespace eng
