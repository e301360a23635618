#pragma once
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Plays one clip. The playing state is kept here, so it is the same with a
// mixer behind it or without one (headless runs and tests).
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o)
      : Component(o), clip(o.clip), loop(o.loop), volume(o.volume), mute(o.mute), playOnAwake(o.playOnAwake) {}

  ClipRef clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;  // keeps playing, silently
  bool playOnAwake = false;

  void Play();
  void Stop();
  // Plays `c` once over whatever this source is playing.
  void PlayOneShot(const ClipRef& c, float volumeScale = 1);
  bool isPlaying() const;
  void SetMute(bool m);

  void Awake() override;
  void OnDestroy() override;
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }

  static void Describe(TypeBuilder<AudioSource>& t);

 private:
  int Voice();
  float EffectiveVolume() const { return mute ? 0.f : volume; }
  bool playing_ = false;
  float startedAt_ = 0;
  int voice_ = -1;
  float sentVolume_ = -1;
};

}  // namespace eng
