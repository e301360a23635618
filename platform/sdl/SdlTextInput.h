#pragma once
#include "engine/platform/IDevice.h"

namespace plat {

// Text events (and the on-screen keyboard on a phone) only while a text field has the focus.
class SdlTextInput : public eng::ITextInput {
 public:
  void Begin() override;
  void End() override;
};

}  // namespace plat
