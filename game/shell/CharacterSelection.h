#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Character selection's start: the first character, an optional ad, the start button.
class CharacterSelection : public eng::Behaviour {
 public:
  eng::ObjectRef CanvasLoading;

  void Start() override;
  void StartButtonClciked();

  static void Describe(eng::TypeBuilder<CharacterSelection>& t);
};

}  // namespace game
