// The competition show of the dress-up controller: the done button brings the
// opponents in, the scene counts the scores up, and the player is shown as winner.
#include "game/ObjectList.h"
#include "game/audio/SoundController.h"
#include "game/dressup/DressupManager.h"
#include "game/shell/GameManager.h"

namespace game {

void DressupManager::DoneButtonclciked() {
  SetActive(StepCompleted_UI.get(), false);
  Restart(CharacterObj.get(), "MoveCharacter_ForCompetition");
  Restart(CharacterObj.get(), "ScaleCharacter_ForCompetition");
  SetCurrent_OpponentCharacter();
}

void DressupManager::SetCurrent_OpponentCharacter() {
  const int n = GameManager::Doll_Selected;
  if (n >= 0 && n <= 2) SetActive(EntryAt(OpponenetCharacters_Objs, n), true);
}

void DressupManager::PlayScoreSound() { SoundController::Play(&SoundController::OtherzSounds, 21); }

// No scores are compared: the player's character is always the winner.
void DressupManager::MoveWinCharacter() {
  EnableCameraButton();
  SetActive(Player_ScoreText.get(), false);
  SetActive(EntryAt(Opponenet_ScoreTexts, 0), false);
  SetActive(EntryAt(Opponenet_ScoreTexts, 1), false);
  Restart(CharacterObj.get(), "MoveAndShowFullCharacter");
  Restart(CharacterObj.get(), "ScaleAndShowFullCharacter");
  PlayBurst();
  SoundController::Play(&SoundController::TaskSounds, 0);
  SoundController::Play(&SoundController::VoiceSounds, 17);
}

void DressupManager::SowFinalAd() { AskForAd(); }

}  // namespace game
