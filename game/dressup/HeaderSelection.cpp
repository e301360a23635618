/*
 * Keeps two references, the selected and the previous tab, and eases both every frame. A press
 * only moves the references; the next Update does the visible work, growing one tab and returning
 * the other to scale 1.
 */
#include "game/dressup/HeaderSelection.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/run/Time.h"
#include "game/dressup/SelectionHighlight.h"

namespace game {

void HeaderSelection::Describe(eng::TypeBuilder<HeaderSelection>& t) {
  using H = HeaderSelection;
  t.Field("SelectedImage", &H::SelectedImage);
  t.Field("PreviousImage", &H::PreviousImage);
  t.Field("CurrentCharacter", &H::CurrentCharacter);
  t.Handler("Item_ButtonClicked", &H::Item_ButtonClicked);
  t.Handler("Set_SelectedObjectItems", &H::Set_SelectedObjectItems);
  t.Handler("Set_PreviousObjectItems", &H::Set_PreviousObjectItems);
  t.Handler("AddAllButtons", &H::AddAllButtons);
  t.Statics(&H::instance);
}

void HeaderSelection::Item_ButtonClicked(eng::GameObject* CurrentItem) {
  // With nothing selected yet, the older previous tab is kept instead of being overwritten with
  // null.
  if (SelectedObject) PreviousObject = SelectedObject;
  eng::Log::Info("Header tab " + (CurrentItem ? CurrentItem->name : std::string("(none)")));
  SelectedObject = CurrentItem;
}

void HeaderSelection::Update() {
  Set_SelectedObjectItems();
  Set_PreviousObjectItems();
}

void HeaderSelection::Set_SelectedObjectItems() {
  // With a frame time of 0.02 s, a tab at scale 1 goes to 1.01.
  EaseSelection(SelectedObject.get(), 1.05f, SelectedImage, false, world().time().deltaTime);
}

void HeaderSelection::Set_PreviousObjectItems() {
  EaseSelection(PreviousObject.get(), 1, PreviousImage, true, world().time().deltaTime);
}

}  // namespace game
