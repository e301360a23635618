#pragma once
#include <string>

struct Mix_Chunk;

namespace plat {

// A WAV file as a chunk in the mixer's format. A clip at a whole fraction of
// the mixer's rate (our music is at half of it) is stretched by linear
// steps, which costs a few milliseconds where SDL's filter took a quarter of
// a second in a browser for a track; any other rate goes through SDL's own
// conversion. Returns nullptr with `error` set when the file cannot be read.
Mix_Chunk* LoadSoundClip(const std::string& file, std::string& error);

}  // namespace plat
