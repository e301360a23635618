/*
 * Declares a carousel screen that combines scene fields with lists extended in Start, so the
 * entries and their buttons are complete only after it has run.
 */
#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace eng {
class Button;
class CarouselScrollView;
class Text;
}  // namespace eng

namespace game {

// Drives the character carousel: the selected cell becomes the character in play.
class Example02 : public eng::Behaviour {
 public:
  eng::ObjectRef Content;
  std::vector<eng::ObjectRef> ShoppingItems;
  std::vector<eng::SpriteRef> ShoppingItems_Sprites;
  // Gains the button found on child 1 of an entry; a position here is the index passed to
  // TaskWithParameters.
  std::vector<eng::Ref<eng::Button>> ShoppingItems_Buttons;
  std::vector<eng::ObjectRef> SelectedItemInfo_Bars;
  eng::Ref<eng::CarouselScrollView> scrollView;
  eng::Ref<eng::Button> prevCellButton;
  eng::Ref<eng::Button> nextCellButton;
  eng::Ref<eng::Text> selectedItemInfo;

  void Start() override;
  void OnSelectionChanged(int index);
  void TaskWithParameters(int index);

  static void Describe(eng::TypeBuilder<Example02>& t);

 private:
  void SetItems();
  void SetItems_Sprites();
  void AddButtons_functionName();
  // Needs scrollView to be set.
  void ShowEnds(int index);
};

}  // namespace game
