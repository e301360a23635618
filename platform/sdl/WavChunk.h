#pragma once
#include <string>

struct Mix_Chunk;

namespace plat {

// A WAV file as a chunk in the open device's format, converted a piece at a
// time: SDL_mixer's own loader converts in one go through a buffer four times
// the converted size (27 MB for a 38 s music loop, 7 MB once converted).
// nullptr with the reason when the file is not a WAV SDL reads, or no device is open.
Mix_Chunk* LoadWavChunk(const std::string& file, std::string& error);

}  // namespace plat
