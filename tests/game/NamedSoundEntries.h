#pragma once
// Gives every entry of the sound controller's lists a clip of its own named
// "List/index" ("OtherzSounds/45"), so that a mixer's record of clip paths
// names the entry played, even where two entries share one file.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundEntries.h"

namespace test {

inline std::string EntryName(std::string_view list, int index) {
  return std::string(list) + "/" + std::to_string(index);
}

inline void NameSoundEntries(game::SoundController& sounds) {
  for (const game::sound::NamedList& l : game::sound::kLists) {
    const game::SoundController::List& entries = sounds.*l.list;
    for (size_t i = 0; i < entries.size(); ++i) {
      auto* src = entries[i] ? entries[i]->GetComponent<eng::AudioSource>() : nullptr;
      if (!src || !src->clip) continue;
      auto named = std::make_shared<eng::AudioClip>(*src->clip);
      named->path = EntryName(l.name, static_cast<int>(i));
      src->clip = named;
    }
  }
}

}  // namespace test
