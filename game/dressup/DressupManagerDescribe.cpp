/*
 * Registers the dress-up controller's fields and handlers under strings that match the member
 * names letter for letter, odd spellings included. A rename in the class therefore has to keep the
 * registered string, or whatever refers to it by that string no longer finds it. CharacterObj,
 * which the code fills in while running, is left out.
 */
#include "game/dressup/DressupManager.h"

namespace game {

// The scene-editable fields and the handlers buttons, tweens and animation
// events call by name.
void DressupManager::Describe(eng::TypeBuilder<DressupManager>& t) {
  using D = DressupManager;
  t.Field("Background", &D::Background);
  t.Field("Characters", &D::Characters);
  // Anything the scene puts here stays in front, since ChooseCharacter appends the chosen
  // character's slots, and would shift the slot numbers used elsewhere.
  t.Field("CurrentCharacter_Items", &D::CurrentCharacter_Items);
  t.Field("Character1_Items", &D::Character1_Items);
  t.Field("Character2_Items", &D::Character2_Items);
  t.Field("Character3_Items", &D::Character3_Items);
  t.Field("Steps", &D::Steps);
  t.Field("Step_ForwardButton", &D::Step_ForwardButton);
  t.Field("Step_BckwardButton", &D::Step_BckwardButton);
  t.Field("Particles", &D::Particles);
  // A value set in the scene does not last: Start writes 1 over it.
  t.Field("StepCategory_index", &D::StepCategory_index);
  t.Field("StepCompleted_UI", &D::StepCompleted_UI);
  t.Field("GamePlay_UI", &D::GamePlay_UI);
  t.Field("ContinueButton", &D::ContinueButton);
  t.Field("OpponenetCharacters_Objs", &D::OpponenetCharacters_Objs);
  t.Field("Player_ScoreText", &D::Player_ScoreText);
  t.Field("Opponenet_ScoreTexts", &D::Opponenet_ScoreTexts);
  t.Field("NextButton_GamePlay", &D::NextButton_GamePlay);
  t.Field("CameraButton", &D::CameraButton);
  t.Field("LoadingObj", &D::LoadingObj);
  t.Field("NextSceneName", &D::NextSceneName);
  t.Field("ReloadLoadingObj", &D::ReloadLoadingObj);
  t.Field("SettingsPanel", &D::SettingsPanel);
  t.Handler("Step_ForwardButtonClicked", &D::Step_ForwardButtonClicked);
  t.Handler("Step_BackwardButtonClicked", &D::Step_BackwardButtonClicked);
  t.Handler("ContinueButtonClciked", &D::ContinueButtonClciked);
  t.Handler("NextButtonClicked_GamePlay", &D::NextButtonClicked_GamePlay);
  t.Handler("HomeButtonClicked", &D::HomeButtonClicked);
  t.Handler("ReloadButtonClicked", &D::ReloadButtonClicked);
  t.Handler("SettingButtonClicked", &D::SettingButtonClicked);
  t.Handler("EnableButton_StepForward", &D::EnableButton_StepForward);
  t.Handler("EnableButton_StepBackward", &D::EnableButton_StepBackward);
  t.Handler("Start_EyesBlinking", &D::Start_EyesBlinking);
  t.Handler("Stop_EyesBlinking", &D::Stop_EyesBlinking);
  t.Handler("PlayTaskSoundRadomly", &D::PlayTaskSoundRadomly);
  t.Handler("PlayVoiceSoundRadomly", &D::PlayVoiceSoundRadomly);
  t.Handler("SetActiveFalse_AllSteps", &D::SetActiveFalse_AllSteps);
  t.Handler("EnableCameraButton", &D::EnableCameraButton);
  t.Handler("EnableNextButton_Gameplay", &D::EnableNextButton_Gameplay);
  t.Handler("PlaySetupCompleteSound", &D::PlaySetupCompleteSound);
  // Takes the step object as an argument, unlike the other handlers here.
  t.Handler("SetCurent_Step", &D::SetCurent_Step);
  // This handler and the next have empty bodies, so calling them by name changes nothing.
  t.Handler("MoveIn_CurrentCharacter", &D::MoveIn_CurrentCharacter);
  t.Handler("MoveOut_CurrentCharacter", &D::MoveOut_CurrentCharacter);
  t.Handler("DoneButtonclciked", &D::DoneButtonclciked);
  t.Handler("SetCurrent_OpponentCharacter", &D::SetCurrent_OpponentCharacter);
  t.Handler("PlayScoreSound", &D::PlayScoreSound);
  t.Handler("MoveWinCharacter", &D::MoveWinCharacter);
  t.Handler("SowFinalAd", &D::SowFinalAd);
  // A static member, shared by the whole class, so it is handed over apart from the per-object
  // fields.
  t.Statics(&D::instance);
}

}  // namespace game
