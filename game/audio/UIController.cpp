/*
 * Turns taps on the music and sound switches into stored settings and then redraws the switches
 * from those settings. In both keys 0 means on and 1 means off. A handler first stores the new
 * value, then calls its Toggle method, which in spite of its name flips nothing: it reads the
 * setting and applies it. Start runs the same two methods, so a new scene takes over the earlier
 * choice.
 */
#include "game/audio/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "game/GameNames.h"
#include "game/audio/SoundController.h"

namespace game {

void UIController::Describe(eng::TypeBuilder<UIController>& t) {
  t.Field("MusicButtons", &UIController::MusicButtons)
      .Field("SoundButtons", &UIController::SoundButtons)
      .Handler("ToggleMusicButton", &UIController::ToggleMusicButton)
      .Handler("ToggleSoundButton", &UIController::ToggleSoundButton)
      .Handler("MusicOn_ButtonClicked", &UIController::MusicOn_ButtonClicked)
      .Handler("MusicOff_ButtonClicked", &UIController::MusicOff_ButtonClicked)
      .Handler("SoundOnButtonClicked", &UIController::SoundOnButtonClicked)
      .Handler("SoundOff_ButtonClicked", &UIController::SoundOff_ButtonClicked)
      .Handler("PlayBubbleSound", &UIController::PlayBubbleSound)
      .Handler("NextTaskSound", &UIController::NextTaskSound)
      .Statics(&UIController::statics);
}

void UIController::Start() {
  ToggleMusicButton();
  ToggleSoundButton();
}

// With `on` true, entry 0 is activated and entry 1 deactivated; with false the roles swap. A list
// shorter than two is left alone, and an empty reference in it is skipped.
void UIController::ShowPair(const std::vector<eng::ObjectRef>& pair, bool on) {
  if (pair.size() < 2) return;
  if (pair[on ? 0 : 1]) pair[on ? 0 : 1]->SetActive(true);
  if (pair[on ? 1 : 0]) pair[on ? 1 : 0]->SetActive(false);
}

void UIController::ToggleMusicButton() {
  bool on = world().settings().GetInt(key::kBGSound) == 0;
  ShowPair(MusicButtons, on);
  SoundController* sc = SoundController::Instance();
  if (!sc) return;
  if (!on) {
    sc->BgSound_Off();
    return;
  }
  sc->BgSound_On();
  // A track already playing is not restarted: the music runs on across scenes.
  if (!SoundController::IsPlaying(sc->BgSounds, 0)) {
    SoundController::Play(sc->BgSounds, 0);
    // Entry 1 is stopped only when entry 0 had to be started.
    SoundController::Stop(sc->BgSounds, 1);
  }
}

void UIController::ToggleSoundButton() { ShowPair(SoundButtons, world().settings().GetInt(key::kGameSounds) == 0); }

void UIController::MuteMusic(eng::Settings& store) {
  store.SetInt(key::kBGSound, 1);
  isMute = true;
}

void UIController::UnMuteMusic(eng::Settings& store) {
  isMute = false;
  store.SetInt(key::kBGSound, 0);
}

void UIController::MuteSounds(eng::Settings& store) {
  isMuteSounds = true;
  store.SetInt(key::kGameSounds, 1);
}

void UIController::UnMuteSounds(eng::Settings& store) {
  isMuteSounds = false;
  store.SetInt(key::kGameSounds, 0);
}

void UIController::MusicOn_ButtonClicked() {
  if (SoundController* sc = SoundController::Instance()) sc->BgSound_On();
  // This tap turns the music off: the stored 1 makes ToggleMusicButton call BgSound_Off, which has
  // the last word over the BgSound_On above.
  MuteMusic(world().settings());
  ToggleMusicButton();
}

void UIController::MusicOff_ButtonClicked() {
  if (SoundController* sc = SoundController::Instance()) sc->BgSound_Off();
  UnMuteMusic(world().settings());
  ToggleMusicButton();
}

void UIController::SoundOnButtonClicked() {
  MuteSounds(world().settings());
  ToggleSoundButton();
}

void UIController::SoundOff_ButtonClicked() {
  UnMuteSounds(world().settings());
  ToggleSoundButton();
}

void UIController::PlayBubbleSound() {
  // The effect is silenced here, at the moment of playing, since ToggleSoundButton changes only
  // the button pair.
  if (world().settings().GetInt(key::kGameSounds) != 0) return;
  SoundController::Play(&SoundController::Buttons, 0);
}

void UIController::NextTaskSound() {
  if (world().settings().GetInt(key::kGameSounds) != 0) return;
  SoundController::Play(&SoundController::OtherzSounds, 24);
}

}  // namespace game
