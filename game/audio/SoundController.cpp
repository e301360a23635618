/*
 * Plays, stops, mutes and queries sounds held in named lists and addressed by index. One copy
 * survives as the shared instance; the static calls that take a member pointer pick a list on that
 * instance, then pass it to the versions that work on a list directly. Every path reaches its
 * audio source through SourceOf and treats a missing one as nothing to do or, in EntryPlaying, as
 * an error.
 */
#include "game/audio/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Settings.h"
#include "engine/run/Random.h"
#include "game/ObjectList.h"
#include "game/audio/SoundEntries.h"

namespace game {

void SoundController::Describe(eng::TypeBuilder<SoundController>& t) {
  t.Field("SoundManger", &SoundController::SoundManger)
      .Field("BgSounds", &SoundController::BgSounds)
      .Field("GameSounds", &SoundController::GameSounds)
      .Field("Buttons", &SoundController::Buttons)
      .Field("CookingSounds", &SoundController::CookingSounds)
      .Field("OtherzSounds", &SoundController::OtherzSounds)
      .Field("ParticlesSounds", &SoundController::ParticlesSounds)
      .Field("PopupSounds", &SoundController::PopupSounds)
      .Field("TaskSounds", &SoundController::TaskSounds)
      .Field("VoiceSounds", &SoundController::VoiceSounds)
      .Handler("BgSound_Off", &SoundController::BgSound_Off)
      .Handler("BgSound_On", &SoundController::BgSound_On)
      .Handler("PlaySoundRadomly", &SoundController::PlaySoundRadomly)
      .Statics(&SoundController::statics);
}

// A copy that is not the surviving one stops here and leaves the settings alone.
void SoundController::Awake() {
  if (!SurviveAsFirstCopy(instance)) return;
  eng::Settings& s = world().settings();
  // Runs once per installation's settings: the key written here keeps later starts out of this
  // block. With debugMode already on, nothing is written.
  if (!s.HasKey(isFirstTime) && !debugMode) {
    s.SetInt(isFirstTime, 1);
    s.SetInt(key::kBGSound, 0);
    debugMode = true;
  }
}

// Callers must check the result for null, which is how an entry without a source is skipped.
static eng::AudioSource* SourceOf(const SoundController::List& list, int index) {
  return ComponentAt<eng::AudioSource>(list, index);
}

void SoundController::Play(const List& list, int index) {
  if (auto* s = SourceOf(list, index)) s->Play();
}

void SoundController::Stop(const List& list, int index) {
  if (auto* s = SourceOf(list, index)) s->Stop();
}

// Can be called from anywhere without an instance at hand; before one exists the call does
// nothing.
void SoundController::Play(List SoundController::*list, int index) {
  if (instance) Play(instance.get()->*list, index);
}

void SoundController::Stop(List SoundController::*list, int index) {
  if (instance) Stop(instance.get()->*list, index);
}

// A missing entry reads as not playing; EntryPlaying is the call that tells the two cases apart.
bool SoundController::IsPlaying(const List& list, int index) {
  auto* s = SourceOf(list, index);
  return s && s->isPlaying();
}

// Finds the list by its name in sound::kLists. On success it fills playing and returns true; for
// an unknown list or missing entry it returns false with the reason in error and leaves playing
// untouched.
bool SoundController::EntryPlaying(const std::string& list, int index, bool& playing, std::string& error) const {
  for (const auto& named : sound::kLists) {
    if (named.name != list) continue;
    auto* source = SourceOf(this->*named.list, index);
    if (!source) return error = list + " has no entry " + std::to_string(index), false;
    playing = source->isPlaying();
    return true;
  }
  error = "no sound list \"" + list + "\"";
  return false;
}

void SoundController::SetMuted(const List& list, int index, bool muted) {
  if (auto* s = SourceOf(list, index)) s->SetMute(muted);
}

// Mutes the first two background entries instead of stopping them, so BgSound_On only has to lift
// the mute.
void SoundController::BgSound_Off() {
  SetMuted(BgSounds, 0, true);
  SetMuted(BgSounds, 1, true);
}

void SoundController::BgSound_On() {
  SetMuted(BgSounds, 0, false);
  SetMuted(BgSounds, 1, false);
}

// Picks one of twelve slots and starts its one or two sounds in the same call, without waiting for
// the first to end. The last six slots repeat the second sounds of the first six without a leading
// one, so half the slots play a single sound.
void SoundController::PlaySoundRadomly() {
  struct Pick {
    const List* first;
    int firstIndex;
    const List* then;
    int thenIndex;
  };
  const Pick picks[12] = {
      {&VoiceSounds, 3, &TaskSounds, 9},   {&VoiceSounds, 1, &OtherzSounds, 23}, {&VoiceSounds, 18, &OtherzSounds, 24},
      {&VoiceSounds, 8, &OtherzSounds, 23}, {&GameSounds, 16, &OtherzSounds, 26}, {&GameSounds, 14, &TaskSounds, 9},
      {nullptr, 0, &TaskSounds, 9},        {nullptr, 0, &OtherzSounds, 23},      {nullptr, 0, &OtherzSounds, 24},
      {nullptr, 0, &OtherzSounds, 23},     {nullptr, 0, &OtherzSounds, 26},      {nullptr, 0, &TaskSounds, 9}};
  // The draw must lie in 1 to 12, and the minus one turns it into an index from 0 to 11. A draw of
  // 1 plays VoiceSounds 3 and TaskSounds 9; a draw of 7 has no first list and plays TaskSounds 9
  // alone.
  const Pick& p = picks[world().random().Range(1, 13) - 1];
  if (p.first) Play(*p.first, p.firstIndex);
  Play(*p.then, p.thenIndex);
}

}  // namespace game
