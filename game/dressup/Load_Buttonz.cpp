/*
 * Ties each button of an item grid to the sprite with the same index. A press runs through
 * Item_ButtonClicked: the sprite goes onto the target, the eye state is updated, a sound may play,
 * the way on is shown and the highlight references move. Update then eases the old and the new
 * button. The grid reaches the rest of the scene through DressupManager::instance and the step
 * controllers' instances.
 */
#include "game/dressup/Load_Buttonz.h"

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/GameNames.h"
#include "game/ObjectList.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/SelectionHighlight.h"
#include "game/dressup/Step1_Controller.h"
#include "game/dressup/Step2_Controller.h"
#include "game/dressup/Step3_Controller.h"
#include "game/dressup/Step4_Controller.h"

namespace game {

void Load_Buttonz::Describe(eng::TypeBuilder<Load_Buttonz>& t) {
  using L = Load_Buttonz;
  t.Field("Item_Sprites", &L::Item_Sprites);
  t.Field("Button_Objs", &L::Button_Objs);
  t.Field("DefaulItem", &L::DefaulItem);
  t.Field("CurrentStep", &L::CurrentStep);
  t.Field("SelectedImage", &L::SelectedImage);
  t.Field("PreviousImage", &L::PreviousImage);
  t.Field("CurrentCharacter", &L::CurrentCharacter);
  t.Handler("LoadButtonz", &L::LoadButtonz);
  t.Handler("CheckCurrentStep_NextButton", &L::CheckCurrentStep_NextButton);
  t.Handler("Set_SelectedObjectItems", &L::Set_SelectedObjectItems);
  t.Handler("Set_PreviousObjectItems", &L::Set_PreviousObjectItems);
  t.Statics(&L::EyesBlink);
}

// Once per grid, the first time its panel shows.
void Load_Buttonz::Start() {
  LoadButtonz();
  // The button set in the scene is highlighted without a press, and picked_ stays false until a
  // real one.
  SelectedObject = CurrentCharacter;
}

void Load_Buttonz::LoadButtonz() {
  // x is captured by value, so each listener keeps its own index into Item_Sprites.
  for (size_t x = 0; x < Button_Objs.size(); ++x) {
    eng::GameObject* o = Button_Objs[x].get();
    if (auto* b = o ? o->GetComponent<eng::Button>() : nullptr)
      b->AddListener(this, [this, x, o] { Item_ButtonClicked(static_cast<int>(x), o); });
  }
}

void Load_Buttonz::Item_ButtonClicked(int CurrentButton, eng::GameObject* CurrentItem) {
  PutOnTarget(CurrentButton);
  KeepEyesBlink();
  if (world().settings().GetInt(key::kGameSounds) == 0)
    if (DressupManager* m = DressupManager::instance.get()) m->PlayTaskSoundRadomly();
  picked_ = true;
  ShowWayOn();
  if (SelectedObject) PreviousObject = SelectedObject;
  SelectedObject = CurrentItem;
}

// The backdrop is a screen picture, every other target a sprite on the
// character. Dressing the slot of the full outfit takes off the clothes she
// arrived in, for the rest of the scene.
void Load_Buttonz::PutOnTarget(int index) {
  if (!DefaulItem) return;
  const bool isBackground = DefaulItem->name == "Background";
  DefaulItem->SetActive(true);
  // An index past the sprite list gives null, and that null is still assigned below: with 8
  // sprites, button 8 clears the target's picture.
  const eng::SpriteRef sprite =
      index >= 0 && index < static_cast<int>(Item_Sprites.size()) ? Item_Sprites[static_cast<size_t>(index)] : nullptr;
  if (isBackground) {
    if (auto* img = DefaulItem->GetComponent<eng::UIImage>()) img->sprite = sprite;
  } else if (auto* sr = DefaulItem->GetComponent<eng::SpriteRenderer>()) {
    sr->sprite = sprite;
  }
  DressupManager* m = DressupManager::instance.get();
  // The outfit is recognised by name, so the target has to be named like slot 6 for slots 17 and
  // 18 to be hidden.
  eng::GameObject* outfitSlot = m ? EntryAt(m->CurrentCharacter_Items, 6) : nullptr;
  if (outfitSlot && DefaulItem->name == outfitSlot->name)
    for (int hidden : {17, 18})
      if (eng::GameObject* o = EntryAt(m->CurrentCharacter_Items, hidden)) o->SetActive(false);
}

// EyesBlink is static and so shared by all grids: a pick for the target named Eyes sets it, and
// the next pick for another target, even in a later step, sees it and clears it.
void Load_Buttonz::KeepEyesBlink() {
  DressupManager* m = DressupManager::instance.get();
  if (DefaulItem && DefaulItem->name == "Eyes") {
    if (m) m->Stop_EyesBlinking();
    EyesBlink = true;
  } else if (EyesBlink) {
    if (m) m->Start_EyesBlinking();
    EyesBlink = false;
  }
}

void Load_Buttonz::ShowWayOn() {
  if (EndsStep()) {
    if (DressupManager* m = DressupManager::instance.get()) m->EnableButton_StepForward();
  } else {
    CheckCurrentStep_NextButton();
  }
}

// Tests the grid's own object name, while CheckCurrentStep_NextButton goes by the name of
// CurrentStep.
bool Load_Buttonz::EndsStep() const {
  const std::string& n = gameObject()->name;
  return n == "Lips" || n == "Socks" || n == "Neklace" || n == "BGs";
}

void Load_Buttonz::CheckCurrentStep_NextButton() {
  if (!CurrentStep) return;
  const std::string& n = CurrentStep->name;
  CategoryStepController* step = nullptr;
  if (n == "Step_1")
    step = Step1_Controller::instance.get();
  else if (n == "Step_2")
    step = Step2_Controller::instance.get();
  else if (n == "Step_3")
    step = Step3_Controller::instance.get();
  else if (n == "Step_4")
    step = Step4_Controller::instance.get();
  // Stays null when no name matched or the matching controller has no instance.
  if (step) step->EnableNextButton();
}

void Load_Buttonz::Update() {
  Set_SelectedObjectItems();
  Set_PreviousObjectItems();
}

void Load_Buttonz::Set_SelectedObjectItems() {
  EaseSelection(SelectedObject.get(), 1.1f, SelectedImage, false, world().time().deltaTime);
}

void Load_Buttonz::Set_PreviousObjectItems() {
  EaseSelection(PreviousObject.get(), 1, PreviousImage, true, world().time().deltaTime);
}

}  // namespace game
