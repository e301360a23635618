#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace game {

// One category's grid of item buttons: a press puts that item on the grid's
// target slot, plays an item sound and opens the way on (the step's next
// button, or step forward in a step's last category); the pressed button is
// highlighted and cannot be pressed again until another one is.
class Load_Buttonz : public eng::Behaviour {
 public:
  static inline bool EyesBlink = false;

  std::vector<eng::SpriteRef> Item_Sprites;
  std::vector<eng::ObjectRef> Button_Objs;
  eng::ObjectRef DefaulItem;
  eng::ObjectRef CurrentStep;
  eng::SpriteRef SelectedImage;
  eng::SpriteRef PreviousImage;
  eng::ObjectRef CurrentCharacter;
  eng::ObjectRef PreviousObject;
  eng::ObjectRef SelectedObject;

  void Start() override;
  void Update() override;
  bool MarksOwnChanges() const override { return true; }  // eases the highlight through ChangeField

  void LoadButtonz();
  void Item_ButtonClicked(int CurrentButton, eng::GameObject* CurrentItem);
  void CheckCurrentStep_NextButton();
  void Set_SelectedObjectItems();
  void Set_PreviousObjectItems();
  // Whether the player has picked an item in this grid during the scene: coming
  // back to it, she may go on with that choice.
  bool HasChoice() const { return picked_; }
  // The way on from this grid: step forward after a step's last category, else
  // the step's next button.
  void ShowWayOn();

  static void Describe(eng::TypeBuilder<Load_Buttonz>& t);

 private:
  void PutOnTarget(int index);
  void KeepEyesBlink();
  bool EndsStep() const;
  bool picked_ = false;
};

}  // namespace game
