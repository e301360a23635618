#pragma once
#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace game {

// A row of header tabs with the item grids' highlight and nothing more: the
// pressed tab grows a little and takes the selected frame.
class HeaderSelection : public eng::Behaviour {
 public:
  static inline eng::Ref<HeaderSelection> instance;

  eng::SpriteRef SelectedImage;
  eng::SpriteRef PreviousImage;
  eng::ObjectRef CurrentCharacter;
  eng::ObjectRef PreviousObject;
  eng::ObjectRef SelectedObject;

  void Awake() override { instance = this; }
  void OnEnable() override { SelectedObject = CurrentCharacter; }
  void Start() override { SelectedObject = CurrentCharacter; }
  void Update() override;
  bool MarksOwnChanges() const override { return true; }  // eases the highlight through ChangeField

  void Item_ButtonClicked(eng::GameObject* CurrentItem);
  void Set_SelectedObjectItems();
  void Set_PreviousObjectItems();
  void AddAllButtons() {}

  static void Describe(eng::TypeBuilder<HeaderSelection>& t);
};

}  // namespace game
