/*
 * Plays the engine's voices and one-shots through SDL_mixer. A voice id stands for one mixer
 * channel until CloseVoice gives it back; one-shots share a pool of their own, and both take new
 * channel numbers from one counter. Voices keep their clip, loop flag and volume with or without a
 * device, so HandleEvent can restart the loops when one opens. Loaded chunks are cached by path
 * for as long as that device stays open.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/io/Log.h"
#include "platform/sdl/AlsaMessages.h"
#include "platform/sdl/SoundClip.h"

namespace plat {

namespace {
// The most one-shots that sound at once; past it SpareChannel takes over a busy channel.
constexpr int kMaxOneShotChannels = 32;
// Clamps before scaling to SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(std::string contentDir) : contentDir_(std::move(contentDir)) {
  RouteAlsaMessagesToTheConsole();
  // Where audio already runs, subsystem_ stays false and the destructor leaves it running for
  // whoever started it.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      eng::Log::Warn(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
      return;
    }
    subsystem_ = true;
  }
  // A failure here keeps the subsystem up, so a device plugged in later can still be opened by
  // HandleEvent.
  if (!OpenDevice()) eng::Log::Warn(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
}

SdlAudio::~SdlAudio() {
  if (open_) CloseDevice();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice() {
  // The mix in the format of our sounds, whatever the device's: SDL converts
  // the mix as it plays, instead of each sound as it loads (a browser's
  // device is 48 kHz floats, and converting a music track there took a
  // quarter of a second).
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
  open_ = true;
  // An argument of -1 only asks for the count. On a new device with 8 channels, a voice that holds
  // channel 11 could not play until the count is raised again.
  if (channels_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channels_);
  if (paused_) Mix_Pause(-1);
  return true;
}

// Leaves voices_ and their channel numbers alone, so the same ids work on the next device.
// badClips_ stays too: a clip that failed is not tried again.
void SdlAudio::CloseDevice() {
  Mix_HaltChannel(-1);
  // Chunks are converted to the device's format: a new device needs new ones.
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  open_ = false;
}

void SdlAudio::HandleEvent(const SDL_Event& e) {
  if (e.type != SDL_AUDIODEVICEREMOVED && e.type != SDL_AUDIODEVICEADDED) return;
  if (e.adevice.iscapture || (!subsystem_ && !SDL_WasInit(SDL_INIT_AUDIO))) return;
  if (e.type == SDL_AUDIODEVICEREMOVED) {
    if (!open_) return;
    eng::Log::Warn("audio: the sound device went away");
    CloseDevice();
  }
  // A removal goes on to here after closing, to look for a replacement; an added device matters
  // only while none is open.
  if (open_ || !OpenDevice()) return;
  eng::Log::Info("audio: playing on the default sound device");
  // A sound played once is not started again. Stop empties the clip, which keeps a stopped loop
  // silent here.
  for (auto& [id, v] : voices_)
    if (v.loop && !v.clip.empty()) Play(id, eng::AudioClip{v.clip}, true, v.volume);
}

void SdlAudio::Pause(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

// Never shrinks the mixer, since a smaller count would end the sounds on the channels cut off.
// Without a device the count is only noted, for OpenDevice to apply.
void SdlAudio::GrowChannels(int count) {
  channels_ = std::max(channels_, count);
  if (open_ && channels_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channels_);
}

// Channels are reused but ids are not: open, close and open again can give ids 1 and 2 on the same
// channel 0, and a stale id 1 then finds nothing.
int SdlAudio::OpenVoice() {
  int channel;
  if (!freeChannels_.empty()) {
    channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    channel = channelsUsed_++;
    GrowChannels(channelsUsed_);
  }
  int id = nextVoice_++;
  voices_[id].channel = channel;
  return id;
}

void SdlAudio::CloseVoice(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Without this the old sound would run on in a channel that no id can stop any more.
  if (open_) Mix_HaltChannel(it->second.channel);
  freeChannels_.push_back(it->second.channel);
  voices_.erase(it);
}

SdlAudio::Voice* SdlAudio::Find(int voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  // A clip that failed to load is logged once; later plays get nullptr without reading the file
  // again.
  if (badClips_.count(path)) return nullptr;
  std::string file = (std::filesystem::path(contentDir_) / path).string();
  std::string error;
  Mix_Chunk* c = LoadSoundClip(file, error);
  if (!c) {
    badClips_.insert(path);
    eng::Log::Error("sound " + path + ": " + error + " (" + file + ")");
    return nullptr;
  }
  chunks_[path] = c;
  return c;
}

void SdlAudio::Play(int voice, const eng::AudioClip& clip, bool loop, float volume) {
  Voice* v = Find(voice);
  if (!v) return;
  // Noted before the device is checked, so a loop asked for in silence starts when a device
  // arrives.
  v->clip = clip.path;
  v->loop = loop;
  v->volume = volume;
  if (!open_) return;
  Mix_Chunk* c = Chunk(clip.path);
  if (!c) return;
  // The channel may still have an earlier owner's volume, so it is set before the sound starts.
  Mix_Volume(v->channel, MixVolume(volume));
  Mix_PlayChannel(v->channel, c, loop ? -1 : 0);
}

void SdlAudio::Stop(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  v->clip.clear();
  if (open_) Mix_HaltChannel(v->channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
  Voice* v = Find(voice);
  if (!v) return;
  v->volume = volume;
  if (open_) Mix_Volume(v->channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
  Voice* v = Find(voice);
  // SDL_mixer counts a paused channel as playing, so a pause does not look like the end of a
  // sound.
  return v && open_ && Mix_Playing(v->channel) != 0;
}

// Needs an open mixer. Idle channels of the pool go first, then new ones up to the limit; after
// that nextSteal_ walks the pool in order and wraps from the 32nd to the first.
int SdlAudio::SpareChannel() {
  for (int ch : oneShotChannels_)
    if (!Mix_Playing(ch)) return ch;
  if (int(oneShotChannels_.size()) < kMaxOneShotChannels) {
    int ch = channelsUsed_++;
    GrowChannels(channelsUsed_);
    oneShotChannels_.push_back(ch);
    return ch;
  }
  // All busy: the next one in turn is cut short.
  return oneShotChannels_[size_t(nextSteal_++) % oneShotChannels_.size()];
}

void SdlAudio::PlayOneShot(int voice, const eng::AudioClip& clip, float volume) {
  if (!open_ || !Find(voice)) return;
  Mix_Chunk* c = Chunk(clip.path);
  if (!c) return;
  // Chosen only once the chunk is there, so a bad clip cuts no other sound short. The voice's own
  // channel is not touched.
  int ch = SpareChannel();
  Mix_Volume(ch, MixVolume(volume));
  Mix_PlayChannel(ch, c, 0);
}

}  // namespace plat
