/*
 * Adds a click listener at start. The clip index is copied then, so later changes to it have no
 * effect, while SoundManager is looked up at each tap.
 */
#include "game/audio/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"

namespace game {

void ButtonClickSound::Start() {
  auto* button = GetComponent<eng::Button>();
  if (!button) return;
  int index = clip;
  button->AddListener(this, [index] {
    if (SoundManager::instance) SoundManager::instance->BTNCLICK(index);
  });
}

}  // namespace game
