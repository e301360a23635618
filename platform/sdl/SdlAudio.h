#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

union SDL_Event;
struct Mix_Chunk;

namespace plat {

// The engine's mixer over SDL_mixer: each voice a channel of its own, one-shots
// on spare channels. Without an audio device every call is a no-op (the
// engine keeps the logical state of its sources).
class SdlAudio : public eng::IAudioBackend {
 public:
  explicit SdlAudio(std::string contentDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const eng::AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) override;
  void PlayOneShot(int voice, const eng::AudioClip& clip, float volume) override;

  // Focus loss and minimising hold the whole mix.
  void Pause(bool paused);
  // Audio device added or removed: a lost device is replaced by the default one.
  void HandleEvent(const SDL_Event& e);
  bool open() const { return open_; }

 private:
  struct Voice {
    int channel = -1;
    std::string clip;  // what it plays, so a looping voice restarts on a new device
    bool loop = false;
    float volume = 1;
  };
  bool OpenDevice();
  void CloseDevice();
  Mix_Chunk* Chunk(const std::string& path);
  int SpareChannel();
  void GrowChannels(int count);
  Voice* Find(int voice);

  std::string contentDir_;
  bool subsystem_ = false;  // this object started SDL's audio subsystem
  bool open_ = false;
  bool paused_ = false;
  std::map<int, Voice> voices_;
  std::vector<int> freeChannels_;  // of closed voices, for reuse
  std::vector<int> oneShotChannels_;
  int channelsUsed_ = 0;  // channels handed to voices and one-shots
  int channels_ = 0;      // wanted on the mixer (a reopened device starts with 8)
  int nextVoice_ = 1;
  int nextSteal_ = 0;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> badClips_;
};

}  // namespace plat
