/*
 * Keeps the first copy as `instance` and plays button clips on one audio source; with no source,
 * or an index outside `sounds`, BTNCLICK plays nothing.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"

namespace game {

void SoundManager::Describe(eng::TypeBuilder<SoundManager>& t) {
  t.Field("sounds", &SoundManager::sounds)
      .Field("audiosource", &SoundManager::audiosource)
      .Handler("BTNCLICK", &SoundManager::BTNCLICK)
      .Statics(&SoundManager::instance);
}

void SoundManager::Awake() {
  SurviveAsFirstCopy(instance);
}

void SoundManager::BTNCLICK(int i) {
  if (!audiosource || i < 0 || i >= static_cast<int>(sounds.size())) return;
  audiosource->PlayOneShot(sounds[static_cast<size_t>(i)]);
}

}  // namespace game
