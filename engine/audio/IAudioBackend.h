#pragma once
#include "engine/core/Assets.h"

namespace eng {

// A mixer with one voice per audio source; the desktop backend is SDL_mixer.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual int OpenVoice() = 0;  // a voice of its own for one source
  virtual void CloseVoice(int voice) = 0;
  virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) = 0;
  // Plays over whatever the voice is playing, without stopping it.
  virtual void PlayOneShot(int voice, const AudioClip& clip, float volume) = 0;
};

}  // namespace eng
