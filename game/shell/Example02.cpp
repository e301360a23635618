/*
 * Links the carousel, its arrows and the shop entries to the character choice. A new selection
 * goes to GameManager and to the settings, plays a sound and updates which arrows can be pressed.
 * The three setup helpers feed one another, so their order is fixed: the first collects the
 * entries, the second gives them sprites and collects their buttons, the third attaches the
 * listeners.
 */
#include "game/shell/Example02.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/GameNames.h"
#include "game/audio/SoundController.h"
#include "game/shell/GameManager.h"

namespace game {

void Example02::Describe(eng::TypeBuilder<Example02>& t) {
  t.Field("Content", &Example02::Content)
      .Field("ShoppingItems", &Example02::ShoppingItems)
      .Field("ShoppingItems_Sprites", &Example02::ShoppingItems_Sprites)
      .Field("ShoppingItems_Buttons", &Example02::ShoppingItems_Buttons)
      .Field("SelectedItemInfo_Bars", &Example02::SelectedItemInfo_Bars)
      .Field("scrollView", &Example02::scrollView)
      .Field("prevCellButton", &Example02::prevCellButton)
      .Field("nextCellButton", &Example02::nextCellButton)
      .Field("selectedItemInfo", &Example02::selectedItemInfo)
      .Handler("OnSelectionChanged", &Example02::OnSelectionChanged)
      .Handler("TaskWithParameters", &Example02::TaskWithParameters);
}

void Example02::Start() {
  if (scrollView) {
    eng::CarouselScrollView* view = scrollView.get();
    if (prevCellButton) prevCellButton->AddListener(view, [view] { view->SelectPrevCell(); });
    if (nextCellButton) nextCellButton->AddListener(view, [view] { view->SelectNextCell(); });
    // Subscribed before the cells are set and cell 0 is selected, so that a change reported by
    // either call is handled.
    view->OnSelectionChanged(this, [this](int index) {
      OnSelectionChanged(index);
      ShowEnds(index);
    });
    std::vector<eng::CarouselItem> cells;
    for (int i = 0; i < 3; ++i) cells.push_back({"Cell " + std::to_string(i)});
    view->SetItems(cells);
    view->SelectCell(0);
  }
  SetItems();
  SetItems_Sprites();
  AddButtons_functionName();
}

// Appends up to three children of Content to whatever the list already holds, so a second run
// would add them again.
void Example02::SetItems() {
  if (!Content) return;
  for (int i = 0; i < 3; ++i)
    if (eng::Transform* c = Content->transform().GetChild(i)) ShoppingItems.push_back(c->gameObject);
}

void Example02::SetItems_Sprites() {
  for (size_t i = 0; i < ShoppingItems.size(); ++i) {
    eng::Transform* entry = ShoppingItems[i]->transform().GetChild(1);
    if (!entry) continue;
    if (auto* image = entry->gameObject->GetComponent<eng::UIImage>(); image && i < ShoppingItems_Sprites.size())
      image->sprite = ShoppingItems_Sprites[i];
    // Positions in this list count buttons, not entries: starting empty, if entry 1 has no button,
    // the button of entry 2 gets index 1.
    if (auto* button = entry->gameObject->GetComponent<eng::Button>()) ShoppingItems_Buttons.push_back(button);
  }
}

void Example02::AddButtons_functionName() {
  for (size_t i = 0; i < ShoppingItems_Buttons.size(); ++i) {
    int index = static_cast<int>(i);
    ShoppingItems_Buttons[i]->AddListener(this, [this, index] { TaskWithParameters(index); });
  }
}

void Example02::OnSelectionChanged(int index) {
  eng::Log::Info("Current Player On Screen : " + std::to_string(index));
  GameManager::Doll_Selected = index;
  world().settings().SetInt(key::kDollSelected, index);
  SoundController::Play(&SoundController::Buttons, 9);
}

// The arrows fade at the first and last character, where they lead nowhere.
void Example02::ShowEnds(int index) {
  // With 3 cells, index 0 disables only the previous arrow, 1 leaves both enabled, and 2 disables
  // only the next one, as 2 < 3 - 1 is false. scrollView goes untested because the only caller is
  // the listener set up under its check in Start.
  if (prevCellButton) prevCellButton->interactable = index > 0;
  if (nextCellButton) nextCellButton->interactable = index < scrollView->cellCount() - 1;
}

void Example02::TaskWithParameters(int index) { eng::Log::Info("Current Button : " + std::to_string(index)); }

}  // namespace game
