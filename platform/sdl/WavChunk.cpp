#include "platform/sdl/WavChunk.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

namespace {
constexpr Uint32 kPiece = 64 << 10;  // bytes of the file converted at a time

struct Wav {
  Uint8* bytes = nullptr;
  ~Wav() { SDL_FreeWAV(bytes); }
};

// Appends what the stream has converted so far to out (SDL_malloc'd, grown as needed).
bool Drain(SDL_AudioStream* stream, Uint8*& out, Uint32& size, Uint32& capacity) {
  for (int ready = SDL_AudioStreamAvailable(stream); ready > 0; ready = SDL_AudioStreamAvailable(stream)) {
    if (size + Uint32(ready) > capacity) {
      Uint32 grown = std::max(capacity * 2, size + Uint32(ready));
      auto* bigger = static_cast<Uint8*>(SDL_realloc(out, grown));
      if (!bigger) return false;
      out = bigger, capacity = grown;
    }
    int got = SDL_AudioStreamGet(stream, out + size, ready);
    if (got < 0) return false;
    size += Uint32(got);
  }
  return true;
}
}  // namespace

Mix_Chunk* LoadWavChunk(const std::string& file, std::string& error) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels)) {
    error = "no sound device is open";
    return nullptr;
  }
  SDL_AudioSpec spec;
  Wav wav;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &wav.bytes, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(spec.format, spec.channels, int(spec.freq), format, Uint8(channels), rate),
      SDL_FreeAudioStream);
  // The converted size, near enough to grow the output once at most.
  double ratio = double(rate) * channels * SDL_AUDIO_BITSIZE(format) /
                 (double(spec.freq) * spec.channels * SDL_AUDIO_BITSIZE(spec.format));
  Uint32 capacity = Uint32(length * ratio) + 4096, size = 0;
  auto* out = static_cast<Uint8*>(SDL_malloc(capacity));
  bool ok = stream && out;
  for (Uint32 at = 0; ok && at < length; at += kPiece)
    ok = SDL_AudioStreamPut(stream.get(), wav.bytes + at, int(std::min(kPiece, length - at))) == 0 &&
         Drain(stream.get(), out, size, capacity);
  // SDL 2.26's resampler keeps its last frames back even through a flush: silence after
  // the clip pushes them out, and the output is cut to the clip's own length.
  const std::vector<Uint8> silence(kPiece, Uint8(spec.silence));
  ok = ok && SDL_AudioStreamPut(stream.get(), silence.data(), int(silence.size())) == 0 &&
       SDL_AudioStreamFlush(stream.get()) == 0 && Drain(stream.get(), out, size, capacity);
  const Uint32 inFrame = spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
  const Uint32 outFrame = Uint32(channels) * SDL_AUDIO_BITSIZE(format) / 8;
  size = std::min(size, Uint32(uint64_t(length / inFrame) * Uint32(rate) / spec.freq) * outFrame);
  Mix_Chunk* chunk = ok ? Mix_QuickLoad_RAW(out, size) : nullptr;
  if (!chunk) {
    error = ok ? Mix_GetError() : "cannot convert it to the sound device's format";
    SDL_free(out);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples with the chunk
  return chunk;
}

}  // namespace plat
