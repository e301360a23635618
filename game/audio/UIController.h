#pragma once
#include <vector>

#include "engine/run/Behaviour.h"

namespace eng {
class Settings;
}

namespace game {

// The music and sound-effect switches; the choice lives in stored settings.
// Each handler is named after the state its button shows.
class UIController : public eng::Behaviour {
 public:
  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    bool isMute = false;
    bool isMuteSounds = false;
  };
  static Statics statics;
  static inline bool& isMute = statics.isMute;
  static inline bool& isMuteSounds = statics.isMuteSounds;
  std::vector<eng::ObjectRef> MusicButtons;  // 0 shown while music is on, 1 while off
  std::vector<eng::ObjectRef> SoundButtons;

  void Start() override;
  void ToggleMusicButton();
  void ToggleSoundButton();
  static void MuteMusic(eng::Settings& store);
  static void UnMuteMusic(eng::Settings& store);
  static void MuteSounds(eng::Settings& store);
  static void UnMuteSounds(eng::Settings& store);
  void MusicOn_ButtonClicked();
  void MusicOff_ButtonClicked();
  void SoundOnButtonClicked();
  void SoundOff_ButtonClicked();
  void PlayBubbleSound();
  void NextTaskSound();

  static void Describe(eng::TypeBuilder<UIController>& t);

 private:
  static void ShowPair(const std::vector<eng::ObjectRef>& pair, bool on);
};

inline UIController::Statics UIController::statics;

// Keeps the object it sits on alive across scene loads (the first copy; later ones go).
class BgSoundController : public eng::Behaviour {
 public:
  static inline eng::Ref<BgSoundController> instance;
  void Start() override { SurviveAsFirstCopy(instance); }
  void toggleSoundBtn() {}
  static void Describe(eng::TypeBuilder<BgSoundController>& t) {
    t.Handler("toggleSoundBtn", &BgSoundController::toggleSoundBtn).Statics(&BgSoundController::instance);
  }
};

}  // namespace game
