#include "game/audio/UIController.h"

#include "engine/io/Settings.h"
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
      .StaticReset(&UIController::ResetStatics);
}

void UIController::ResetStatics() {
  isMute = false;
  isMuteSounds = false;
}

static eng::Settings& Store() { return eng::World::Current().settings(); }

void UIController::Start() {
  ToggleMusicButton();
  ToggleSoundButton();
}

void UIController::ShowPair(const std::vector<eng::ObjectRef>& pair, bool on) {
  if (pair.size() < 2) return;
  if (pair[on ? 0 : 1]) pair[on ? 0 : 1]->SetActive(true);
  if (pair[on ? 1 : 0]) pair[on ? 1 : 0]->SetActive(false);
}

void UIController::ToggleMusicButton() {
  bool on = Store().GetInt("BGSound") == 0;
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
    SoundController::Stop(sc->BgSounds, 1);
  }
}

void UIController::ToggleSoundButton() { ShowPair(SoundButtons, Store().GetInt("GameSounds") == 0); }

void UIController::MuteMusic() {
  Store().SetInt("BGSound", 1);
  isMute = true;
}

void UIController::UnMuteMusic() {
  isMute = false;
  Store().SetInt("BGSound", 0);
}

void UIController::MuteSounds() {
  isMuteSounds = true;
  Store().SetInt("GameSounds", 1);
}

void UIController::UnMuteSounds() {
  isMuteSounds = false;
  Store().SetInt("GameSounds", 0);
}

void UIController::MusicOn_ButtonClicked() {
  if (SoundController* sc = SoundController::Instance()) sc->BgSound_On();
  MuteMusic();
  ToggleMusicButton();
}

void UIController::MusicOff_ButtonClicked() {
  if (SoundController* sc = SoundController::Instance()) sc->BgSound_Off();
  UnMuteMusic();
  ToggleMusicButton();
}

void UIController::SoundOnButtonClicked() {
  MuteSounds();
  ToggleSoundButton();
}

void UIController::SoundOff_ButtonClicked() {
  UnMuteSounds();
  ToggleSoundButton();
}

void UIController::PlayBubbleSound() {
  if (Store().GetInt("GameSounds") != 0) return;
  SoundController::Play(&SoundController::Buttons, 0);
}

void UIController::NextTaskSound() {
  if (Store().GetInt("GameSounds") != 0) return;
  SoundController::Play(&SoundController::OtherzSounds, 24);
}

}  // namespace game
