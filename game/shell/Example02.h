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
  eng::GameObject* Content = nullptr;
  std::vector<eng::GameObject*> ShoppingItems;
  std::vector<eng::SpriteRef> ShoppingItems_Sprites;
  std::vector<eng::Button*> ShoppingItems_Buttons;
  std::vector<eng::GameObject*> SelectedItemInfo_Bars;
  eng::CarouselScrollView* scrollView = nullptr;
  eng::Button* prevCellButton = nullptr;
  eng::Button* nextCellButton = nullptr;
  eng::Text* selectedItemInfo = nullptr;

  void Start() override;
  void OnSelectionChanged(int index);
  void TaskWithParameters(int index);

  static void Describe(eng::TypeBuilder<Example02>& t);

 private:
  void SetItems();
  void SetItems_Sprites();
  void AddButtons_functionName();
  void ShowEnds(int index);
};

}  // namespace game
