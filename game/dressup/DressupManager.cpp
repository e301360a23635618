/*
 * Drives the dress-up scene from the character held in GameManager to the hand-over to the next
 * scene. Start shows that character, copies her item slots into the shared list and opens the
 * first step; after that the forward, continue and backward buttons work on StepCategory_index,
 * which counts from 1, while the entries of Steps count from 0. Forward closes a step and shows
 * the completed panel, and continue opens the step the index now names. The leaving buttons switch
 * on a loading overlay.
 */
#include "game/dressup/DressupManager.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Random.h"
#include "engine/ui/Button.h"
#include "game/GameNames.h"
#include "game/ObjectList.h"
#include "game/ads/AdLoadingManager.h"
#include "game/audio/SoundController.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"

namespace game {

using GM = GameManager;

// --- helpers ---------------------------------------------------------------

void DressupManager::SetActive(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void DressupManager::SetButtonEnabled(eng::GameObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<eng::Button>()) b->SetEnabled(on);
}

void DressupManager::Restart(eng::GameObject* o, const char* id) {
  if (o) world().tweens().Restart(o, id);
}

void DressupManager::PlayBurst() {
  if (auto* p = ComponentAt<eng::ParticleSystem>(Particles, 0)) p->Play();
}

void DressupManager::AskForAd() {
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
}

void DressupManager::ShowStep(int entry) {
  SetActiveFalse_AllSteps();
  SetActive(EntryAt(Steps, entry), true);
}

// --- start-up ----------------------------------------------------------------

// The steps wake only now, so their controllers find the item slots filled.
void DressupManager::Start() {
  ChooseCharacter();
  SetActive(EntryAt(Steps, 0), true);
  StepCategory_index = 1;
  GM::GameplayCompleted = false;
  AskForAd();
}

void DressupManager::ChooseCharacter() {
  const int n = GM::Doll_Selected;
  const Objects* items[3] = {&Character1_Items, &Character2_Items, &Character3_Items};
  // Guards the index into items: any other value returns with no character activated, no slots
  // added and CharacterObj unchanged.
  if (n < 0 || n > 2) return;
  SetActive(EntryAt(Characters, n), true);
  // Appends rather than replaces, so slot numbers such as 1 for the eyes hold only if the list was
  // empty before. With n = 1 it receives Character2_Items in their own order.
  CurrentCharacter_Items.insert(CurrentCharacter_Items.end(), items[n]->begin(), items[n]->end());
  CharacterObj = EntryAt(Characters, n);
}

// --- steps ---------------------------------------------------------------------

void DressupManager::Step_ForwardButtonClicked() {
  // The index moves on before the panel shows, so continue and backward both work from the new
  // value: finishing step 1 gives 2, from which continue opens Steps[1] and backward returns to
  // Steps[0].
  ++StepCategory_index;
  eng::Log::Info(std::to_string(StepCategory_index));
  SetActiveFalse_AllSteps();
  EnableButton_StepBackward();
  SetActive(StepCompleted_UI.get(), true);
  Restart(StepCompleted_UI.get(), "PlayWinSound");
  SetButtonEnabled(Step_ForwardButton.get(), false);
  SetActive(Step_ForwardButton.get(), false);
  // Starting from 1, completing the fourth step gives 5: no step follows, so the buttons and the
  // gameplay UI go away and the character's closing tweens run.
  if (StepCategory_index == 5) {
    SetActive(ContinueButton.get(), false);
    SetActive(Step_BckwardButton.get(), false);
    SetActive(GamePlay_UI.get(), false);
    Restart(CharacterObj.get(), "Move_FinalCharacter");
    Restart(CharacterObj.get(), "Scale_FinalCharacter");
  }
  // A stored 0 means sound is on; the particle burst hangs on the same test as the voice.
  if (world().settings().GetInt(key::kGameSounds) == 0) {
    PlayVoiceSoundRadomly();
    PlayBurst();
  }
}

void DressupManager::ContinueButtonClciked() {
  eng::Log::Info(std::to_string(StepCategory_index));
  SetActive(StepCompleted_UI.get(), false);
  // Index 2, 3 or 4 opens entry 1, 2 or 3; at 5 there is nothing left to open.
  if (StepCategory_index >= 2 && StepCategory_index <= 4) ShowStep(StepCategory_index - 1);
  SetActive(Step_ForwardButton.get(), false);
  SetActive(Step_BckwardButton.get(), false);
  AskForAd();
}

void DressupManager::Step_BackwardButtonClicked() {
  SetActive(StepCompleted_UI.get(), false);
  // The drop is stored even when the range test below returns early. From 3 it gives 2, opens
  // Steps[1] and keeps the backward button; from 2 it gives 1, opens Steps[0] and hides it.
  const int k = --StepCategory_index;
  eng::Log::Info(std::to_string(k));
  if (k < 1 || k > 4) return;
  ShowStep(k - 1);
  SetActive(Step_ForwardButton.get(), false);
  SetActive(Step_BckwardButton.get(), k >= 2);
}

void DressupManager::EnableButton_StepForward() {
  SetActive(Step_ForwardButton.get(), true);
  SetButtonEnabled(Step_ForwardButton.get(), true);
}

void DressupManager::EnableButton_StepBackward() {
  SetActive(Step_BckwardButton.get(), true);
  SetButtonEnabled(Step_BckwardButton.get(), true);
}

void DressupManager::SetActiveFalse_AllSteps() {
  for (const eng::ObjectRef& s : Steps) SetActive(s.get(), false);
}

void DressupManager::SetCurent_Step(eng::GameObject* CurrentStep) { SetActive(CurrentStep, true); }

// Both reset slot 1's tint: the eyes show as drawn.
void DressupManager::Start_EyesBlinking() {
  if (auto* sr = ComponentAt<eng::SpriteRenderer>(CurrentCharacter_Items, 1)) sr->color = {1, 1, 1, 1};
}

void DressupManager::Stop_EyesBlinking() { Start_EyesBlinking(); }

void DressupManager::EnableCameraButton() { SetActive(CameraButton.get(), true); }

void DressupManager::EnableNextButton_Gameplay() { SetActive(NextButton_GamePlay.get(), true); }

// --- sounds ----------------------------------------------------------------------

void DressupManager::PlayVoiceSoundRadomly() {
  // The upper bound is exclusive, so r runs from 1 to 20 and the clip index from 0 to 19.
  const int r = world().random().Range(1, 21);
  SoundController::Play(&SoundController::VoiceSounds, r - 1);
}

// Draws 1..13: three chances for the pop, two for the twinkle, four each for
// the sparkle and the bubble.
void DressupManager::PlayTaskSoundRadomly() {
  switch (world().random().Range(1, 14)) {
    case 1: case 5: case 7:
      SoundController::Play(&SoundController::Buttons, 7);
      break;
    case 2: case 4:
      SoundController::Play(&SoundController::Buttons, 14);
      break;
    case 6: case 8: case 10: case 12:
      SoundController::Play(&SoundController::OtherzSounds, 37);
      break;
    default:
      SoundController::Play(&SoundController::Buttons, 0);
      break;
  }
}

void DressupManager::PlaySetupCompleteSound() { SoundController::Play(&SoundController::TaskSounds, 11); }

// --- leaving ----------------------------------------------------------------------

void DressupManager::NextButtonClicked_GamePlay() {
  SetActive(LoadingObj.get(), true);
  // This exit writes its destination into the overlay's LoadingScript, where home and reload use
  // what the overlay already holds.
  if (LoadingObj)
    if (auto* l = LoadingObj->GetComponent<LoadingScript>()) l->LoadNextScene = NextSceneName;
  GM::GameplayCompleted = true;
}

// Both ask for the interstitial first, then go where their overlay was set to go in the scene.
void DressupManager::HomeButtonClicked() {
  AskForAd();
  SetActive(LoadingObj.get(), true);
}

// A reload that went home would be a second home button: it opens its own overlay when the scene gives one.
void DressupManager::ReloadButtonClicked() {
  AskForAd();
  SetActive(ReloadLoadingObj ? ReloadLoadingObj.get() : LoadingObj.get(), true);
}

// A gear that looks live opens the switches the main menu has.
void DressupManager::SettingButtonClicked() { SetActive(SettingsPanel.get(), true); }

}  // namespace game
