/*
 * Plays a clip through the optional mixer while keeping the playing state itself. Play records the
 * clip and start time, and isPlaying works from the clock, never from the mixer. The mixer voice
 * is opened on first use and kept until OnDestroy.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/IAudioBackend.h"
#include "engine/run/Runtime.h"
#include "engine/run/Time.h"

namespace eng {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

int AudioSource::Voice() {
  IAudioBackend* b = Runtime::Of(*this).audio;
  if (b && voice_ < 0) voice_ = b->OpenVoice();
  return voice_;
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  IAudioBackend* b = Runtime::Of(*this).audio;
  if (b && voice_ >= 0) b->CloseVoice(voice_);
  voice_ = -1;
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  // Unscaled time, matching the clock isPlaying reads.
  startedAt_ = Runtime::Of(*this).time().unscaledTime;
  if (IAudioBackend* b = Runtime::Of(*this).audio) {
    b->Play(Voice(), *clip, loop, EffectiveVolume());
    sentVolume_ = EffectiveVolume();
  }
}

void AudioSource::Stop() {
  playing_ = false;
  if (IAudioBackend* b = Runtime::Of(*this).audio)
    if (voice_ >= 0) b->Stop(voice_);
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
  if (!c) return;
  // Leaves playing_ and startedAt_ alone, so isPlaying does not report a one-shot. Volume 0.5 with
  // scale 0.5 plays at 0.25.
  if (IAudioBackend* b = Runtime::Of(*this).audio) b->PlayOneShot(Voice(), *c, EffectiveVolume() * volumeScale);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // playing_ stays true after a clip runs out; the clock decides. A 2 second clip started at 10
  // reports true until 12.
  return Runtime::Of(*this).time().unscaledTime < startedAt_ + clip->length;
}

void AudioSource::SetMute(bool m) {
  mute = m;
  if (IAudioBackend* b = Runtime::Of(*this).audio)
    if (voice_ >= 0) {
      b->SetVolume(voice_, EffectiveVolume());
      sentVolume_ = EffectiveVolume();
    }
}

void AudioSource::Animate(float) {
  // Fields may be changed directly (scene code, tests): keep the mixer in line.
  IAudioBackend* b = Runtime::Of(*this).audio;
  // Compares with the last volume sent, so the mixer is called only on a change.
  if (b && voice_ >= 0 && sentVolume_ != EffectiveVolume()) {
    b->SetVolume(voice_, EffectiveVolume());
    sentVolume_ = EffectiveVolume();
  }
}

}  // namespace eng
