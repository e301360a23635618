#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace eng {
class AudioSource;
}

namespace game {

// One-shot click clips for buttons. One copy survives.
class SoundManager : public eng::Behaviour {
 public:
  static inline eng::Ref<SoundManager> instance;
  std::vector<eng::ClipRef> sounds;
  eng::Ref<eng::AudioSource> audiosource;

  void Awake() override;
  void BTNCLICK(int i);

  static void Describe(eng::TypeBuilder<SoundManager>& t);
};

}  // namespace game
