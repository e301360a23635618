#pragma once
#include <string>

namespace eng {

// The game's named lists of sounds, for play scripts that ask whether an entry
// plays (expect-playing, expect-silent). A component of the game answers; the
// script finds it among the live objects.
class SoundLists {
 public:
  virtual ~SoundLists() = default;
  // Whether entry `index` of list `list` is playing; false with `error` saying
  // why when the game has no such list or entry.
  virtual bool EntryPlaying(const std::string& list, int index, bool& playing, std::string& error) const = 0;
};

}  // namespace eng
