#pragma once
#include <string>
#include <vector>

#include "engine/run/Behaviour.h"

namespace game {

// The dress-up scene's controller: shows the chosen character with her item
// slots, moves through the four steps and their completed panel, runs the
// competition show and leaves the scene. The step controllers and the item
// grids reach it through `instance`.
class DressupManager : public eng::Behaviour {
 public:
  using Objects = std::vector<eng::ObjectRef>;
  static inline eng::Ref<DressupManager> instance;

  eng::ObjectRef Background;
  eng::ObjectRef CharacterObj;
  Objects Characters;
  Objects CurrentCharacter_Items;
  Objects Character1_Items, Character2_Items, Character3_Items;
  Objects Steps;
  eng::ObjectRef Step_ForwardButton;
  eng::ObjectRef Step_BckwardButton;
  Objects Particles;
  int StepCategory_index = 1;
  eng::ObjectRef StepCompleted_UI;
  eng::ObjectRef GamePlay_UI;
  eng::ObjectRef ContinueButton;
  Objects OpponenetCharacters_Objs;
  eng::ObjectRef Player_ScoreText;
  Objects Opponenet_ScoreTexts;
  eng::ObjectRef NextButton_GamePlay;
  eng::ObjectRef CameraButton;
  eng::ObjectRef LoadingObj;
  std::string NextSceneName;
  // The reload button's overlay, set to open this scene afresh; without one it goes where LoadingObj goes.
  eng::ObjectRef ReloadLoadingObj;
  eng::ObjectRef SettingsPanel;  // the music and sound switches, opened by the settings button

  void Awake() override { instance = this; }
  void Start() override;

  // Buttons.
  void Step_ForwardButtonClicked();
  void Step_BackwardButtonClicked();
  void ContinueButtonClciked();
  void NextButtonClicked_GamePlay();
  void HomeButtonClicked();
  void ReloadButtonClicked();
  void SettingButtonClicked();

  // Called by the steps and the grids.
  void EnableButton_StepForward();
  void EnableButton_StepBackward();
  void Start_EyesBlinking();
  void Stop_EyesBlinking();
  void PlayTaskSoundRadomly();
  void PlayVoiceSoundRadomly();
  void SetActiveFalse_AllSteps();
  void EnableCameraButton();
  void EnableNextButton_Gameplay();

  // For the scene's tweens and animation events.
  void PlaySetupCompleteSound();
  void SetCurent_Step(eng::GameObject* CurrentStep);
  void MoveIn_CurrentCharacter() {}
  void MoveOut_CurrentCharacter() {}

  // The competition show.
  void DoneButtonclciked();
  void SetCurrent_OpponentCharacter();
  void PlayScoreSound();
  void MoveWinCharacter();
  void SowFinalAd();

  static void Describe(eng::TypeBuilder<DressupManager>& t);

 private:
  void ChooseCharacter();
  void ShowStep(int entry);
  void Restart(eng::GameObject* o, const char* id);
  void PlayBurst();
  void AskForAd();
  static void SetActive(eng::GameObject* o, bool on);
  static void SetButtonEnabled(eng::GameObject* o, bool on);
};

}  // namespace game
