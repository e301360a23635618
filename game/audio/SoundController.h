#pragma once
#include <string>
#include <vector>

#include "engine/drive/SoundLists.h"
#include "engine/run/Behaviour.h"
#include "game/GameNames.h"

namespace game {

// Music, effects and voice lines as lists of objects that each carry one
// audio source; other screens play entries by index. One copy survives.
// It tells play scripts whether an entry plays.
class SoundController : public eng::Behaviour, public eng::SoundLists {
 public:
  using List = std::vector<eng::ObjectRef>;
  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    eng::Ref<SoundController> instance;
    std::string isFirstTime = key::kLaunched;
    bool debugMode = false;
  };
  static Statics statics;
  static inline eng::Ref<SoundController>& instance = statics.instance;
  static inline std::string& isFirstTime = statics.isFirstTime;
  static inline bool& debugMode = statics.debugMode;

  eng::ObjectRef SoundManger;
  List BgSounds, GameSounds, Buttons, CookingSounds, OtherzSounds, ParticlesSounds, PopupSounds, TaskSounds,
      VoiceSounds;

  static SoundController* Instance() { return instance.get(); }
  void Awake() override;
  void BgSound_Off();
  void BgSound_On();
  void PlaySoundRadomly();

  // Starts or stops the audio source of entry `index`; an entry the list lacks is skipped.
  static void Play(const List& list, int index);
  static void Stop(const List& list, int index);
  static bool IsPlaying(const List& list, int index);
  // The lists by the names the scenes give them.
  bool EntryPlaying(const std::string& list, int index, bool& playing, std::string& error) const override;
  // The same on a list of the surviving controller; skipped when there is none.
  static void Play(List SoundController::*list, int index);
  static void Stop(List SoundController::*list, int index);

  static void Describe(eng::TypeBuilder<SoundController>& t);

 private:
  static void SetMuted(const List& list, int index, bool muted);
};

// The sound roles; no operation takes them.
enum class mySounds { kamazing = 1, kgood = 2, kthatsGreat1 = 3, kthatsGreat2 = 4, kbuttonClick = 5, ktaskSound = 6, kyeeWithClapping = 7 };

inline SoundController::Statics SoundController::statics;

}  // namespace game
