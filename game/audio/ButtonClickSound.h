#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Every tap on its button answers with a click from the surviving SoundManager.
// Bound in code at start, because a scene's own SoundManager copy removes itself
// when an earlier scene's one already serves.
class ButtonClickSound : public eng::Behaviour {
 public:
  int clip = 0;  // index into SoundManager.sounds
  void Start() override;
  static void Describe(eng::TypeBuilder<ButtonClickSound>& t) { t.Field("clip", &ButtonClickSound::clip); }
};

}  // namespace game
