#include "platform/sdl/SoundClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace plat {

namespace {
// `frames` frames of `in` 16-bit channels as frames of `out` channels at
// `factor` times the rate: each new sample on the straight line between its
// neighbours (the last one held); a mono clip goes to every channel.
Sint16* Stretch(const Sint16* samples, Uint32 frames, int in, int out, int factor) {
  auto* stretched = static_cast<Sint16*>(SDL_malloc(size_t(frames) * factor * out * sizeof(Sint16)));
  if (!stretched) return nullptr;
  Sint16* o = stretched;
  for (Uint32 f = 0; f < frames; ++f) {
    const Sint16* a = samples + size_t(f) * in;
    const Sint16* b = f + 1 < frames ? a + in : a;
    for (int step = 0; step < factor; ++step)
      for (int c = 0; c < out; ++c) {
        int from = in == 1 ? 0 : c;
        *o++ = Sint16(a[from] + (b[from] - a[from]) * step / factor);
      }
  }
  return stretched;
}

// The clip in the mixer's rate, format and channels; nullptr when it is not
// a 16-bit clip at a whole fraction of the mixer's rate, in its channels or mono.
Mix_Chunk* StretchedChunk(const SDL_AudioSpec& clip, const Uint8* bytes, Uint32 length) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || clip.format != AUDIO_S16SYS || format != AUDIO_S16SYS ||
      clip.freq <= 0 || rate % clip.freq != 0 || clip.freq == rate || (clip.channels != 1 && clip.channels != channels))
    return nullptr;
  int factor = rate / clip.freq;
  Uint32 frames = length / (clip.channels * sizeof(Sint16));
  Sint16* stretched = Stretch(reinterpret_cast<const Sint16*>(bytes), frames, clip.channels, channels, factor);
  if (!stretched) return nullptr;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stretched), frames * factor * channels * sizeof(Sint16));
  if (!chunk) {
    SDL_free(stretched);
    return nullptr;
  }
  chunk->allocated = 1;  // the mixer frees the samples with the chunk
  return chunk;
}
}  // namespace

Mix_Chunk* LoadSoundClip(const std::string& file, std::string& error) {
  SDL_AudioSpec clip;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &clip, &bytes, &length)) {
    Mix_Chunk* chunk = StretchedChunk(clip, bytes, length);
    SDL_FreeWAV(bytes);
    if (chunk) return chunk;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) error = Mix_GetError();
  return chunk;
}

}  // namespace plat
