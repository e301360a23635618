#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/io/Log.h"
#include "platform/sdl/AlsaMessages.h"
#include "platform/sdl/WavChunk.h"

namespace plat {

namespace {
constexpr int kMaxOneShotChannels = 32;
// Clips past this size load aside: the music's conversion is about 100 ms, a click's well under one.
constexpr std::uintmax_t kLoadAsideBytes = std::uintmax_t(256) << 10;
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(std::string contentDir) : contentDir_(std::move(contentDir)) {
  RouteAlsaMessagesToTheConsole();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      eng::Log::Warn(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
      return;
    }
    subsystem_ = true;
  }
  if (!OpenDevice()) eng::Log::Warn(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
}

SdlAudio::~SdlAudio() {
  FinishLoading();  // a clip loading is of the device about to close
  if (open_) CloseDevice();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::OpenDevice() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  open_ = true;
  ++device_;
  if (channels_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channels_);
  if (paused_) Mix_Pause(-1);
  return true;
}

void SdlAudio::CloseDevice() {
  Mix_HaltChannel(-1);
  // Chunks are converted to the device's format: a new device needs new ones.
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  open_ = false;
}

void SdlAudio::HandleEvent(const SDL_Event& e) {
  std::lock_guard lock(mutex_);
  if (e.type != SDL_AUDIODEVICEREMOVED && e.type != SDL_AUDIODEVICEADDED) return;
  if (e.adevice.iscapture || (!subsystem_ && !SDL_WasInit(SDL_INIT_AUDIO))) return;
  if (e.type == SDL_AUDIODEVICEREMOVED) {
    if (!open_) return;
    eng::Log::Warn("audio: the sound device went away");
    CloseDevice();
  }
  if (open_ || !OpenDevice()) return;
  eng::Log::Info("audio: playing on the default sound device");
  for (auto& [id, v] : voices_)
    if (v.loop && !v.clip.empty()) Play(id, eng::AudioClip{v.clip}, true, v.volume);
}

void SdlAudio::Pause(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void SdlAudio::GrowChannels(int count) {
  channels_ = std::max(channels_, count);
  if (open_ && channels_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channels_);
}

int SdlAudio::OpenVoice() {
  std::lock_guard lock(mutex_);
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
  std::lock_guard lock(mutex_);
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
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
  if (badClips_.count(path)) return nullptr;
  std::string file = (std::filesystem::path(contentDir_) / path).string();
  std::string error;
  Mix_Chunk* c = LoadWavChunk(file, error);
  if (!c) {
    badClips_.insert(path);
    eng::Log::Error("sound " + path + ": " + error + " (" + file + ")");
    return nullptr;
  }
  chunks_[path] = c;
  return c;
}

void SdlAudio::Play(int voice, const eng::AudioClip& clip, bool loop, float volume) {
  std::lock_guard lock(mutex_);
  ReportLoadErrors();
  Voice* v = Find(voice);
  if (!v) return;
  v->clip = clip.path;
  v->loop = loop;
  v->volume = volume;
  v->waiting = false;
  if (!open_) return;
  std::error_code ec;
  std::string file = (std::filesystem::path(contentDir_) / clip.path).string();
  if (!chunks_.count(clip.path) && !badClips_.count(clip.path) &&
      std::filesystem::file_size(file, ec) > kLoadAsideBytes && !ec) {
    Mix_HaltChannel(v->channel);  // what it played before stops now, as it would at once
    v->waiting = true;
    LoadAside(clip.path);
    return;
  }
  if (Mix_Chunk* c = Chunk(clip.path)) Start(*v, c);
}

void SdlAudio::Start(Voice& v, Mix_Chunk* c) {
  Mix_Volume(v.channel, MixVolume(v.volume));
  Mix_PlayChannel(v.channel, c, v.loop ? -1 : 0);
  if (paused_) Mix_Pause(v.channel);  // starting a channel resumes it
}

void SdlAudio::LoadAside(const std::string& path) {
  if (!loading_.insert(path).second) return;
  std::string file = (std::filesystem::path(contentDir_) / path).string();
  loader_.Post([this, path, file, device = device_] {
    std::string error;
    Mix_Chunk* c = LoadWavChunk(file, error);
    Loaded(path, c, device, c ? "" : "sound " + path + ": " + error + " (" + file + ")");
  });
}

// On the loader's thread.
void SdlAudio::Loaded(const std::string& path, Mix_Chunk* chunk, int device, const std::string& error) {
  std::lock_guard lock(mutex_);
  loading_.erase(path);
  std::vector<Voice*> waiting;
  for (auto& [id, v] : voices_)
    if (v.waiting && v.clip == path) waiting.push_back(&v);
  if (!open_ || device != device_) {
    // Loaded for a device gone since (or failed as it went): the new one's voices wait for their own load.
    if (chunk) Mix_FreeChunk(chunk);
    if (open_ && !waiting.empty()) LoadAside(path);
    return;
  }
  if (!chunk) {
    badClips_.insert(path);
    loadErrors_.push_back(error);
  } else {
    chunks_[path] = chunk;
  }
  for (Voice* v : waiting) {
    v->waiting = false;
    if (chunk) Start(*v, chunk);
  }
}

void SdlAudio::ReportLoadErrors() {
  for (const std::string& e : loadErrors_) eng::Log::Error(e);
  loadErrors_.clear();
}

void SdlAudio::Stop(int voice) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  v->clip.clear();
  v->waiting = false;
  if (open_) Mix_HaltChannel(v->channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  v->volume = volume;
  if (open_) Mix_Volume(v->channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
  std::lock_guard lock(mutex_);
  ReportLoadErrors();
  Voice* v = Find(voice);
  return v && open_ && (v->waiting || Mix_Playing(v->channel) != 0);
}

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
  std::lock_guard lock(mutex_);
  if (!open_ || !Find(voice)) return;
  Mix_Chunk* c = Chunk(clip.path);
  if (!c) return;
  int ch = SpareChannel();
  Mix_Volume(ch, MixVolume(volume));
  Mix_PlayChannel(ch, c, 0);
}

}  // namespace plat
