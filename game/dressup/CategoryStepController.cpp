/*
 * Runs one dress-up step as a row of categories, of which one panel is open at a time. Next,
 * previous and icon taps hide the next button, set MainCategoryIndex() and, for an index in range,
 * go through ShowCategory, which swaps icon and panel and lets a grid with an earlier choice show
 * the way on. MainCategoryIndex() refers to a value shared by the whole step class, while
 * furthest_ belongs to this object.
 */
#include "game/dressup/CategoryStepController.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "game/ObjectList.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/Load_Buttonz.h"

namespace game {

namespace {
void SetButtonEnabled(eng::GameObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<eng::Button>()) b->SetEnabled(on);
}
}  // namespace

// Every opening starts at the first category with previous hidden, and next
// hidden until the player has chosen there.
void CategoryStepController::StartGamePlay() {
  SetCurrent_MainCategory(0);
  SetCurrentContent(0);
  Load_DefaultItems();
  MainCategoryIndex() = 0;
  if (NextButton) NextButton->SetActive(false);
  if (PreviousButton) PreviousButton->SetActive(false);
  // Comes after the hiding, which would otherwise cancel what a grid with a kept choice shows.
  ShowWayOnIfChosen(0);
}

void CategoryStepController::SetCurrent_MainCategory(int index) {
  // Every icon is scaled down first, the chosen one too, so its ScaleOn_Icon has to start last.
  for (const eng::ObjectRef& icon : IconzMainCategory)
    if (icon) world().tweens().Restart(icon.get(), "ScaleOff_Icon");
  if (eng::GameObject* icon = EntryAt(IconzMainCategory, index)) world().tweens().Restart(icon, "ScaleOn_Icon");
}

void CategoryStepController::SetCurrentContent(int index) {
  for (const eng::ObjectRef& panel : ContentsSubCategory)
    if (panel) panel->SetActive(false);
  eng::GameObject* panel = EntryAt(ContentsSubCategory, index);
  if (ScrollView) ScrollView->SetContent(panel);
  if (panel) panel->SetActive(true);
}

void CategoryStepController::Load_DefaultItems() {
  DressupManager* m = DressupManager::instance.get();
  if (!m) return;
  for (const StepBinding& row : Bindings()) {
    // The object's name picks the row, so renaming the object in the scene leaves its grids
    // without a default from here.
    if (gameObject()->name != row.stepName) continue;
    // A pair {2, 5} gives the grid on panel 2 the character's item 5; kBackground (-1) is no list
    // index and takes the scene's backdrop.
    for (const StepBinding::Pair& p : row.pairs)
      if (auto* grid = ComponentAt<Load_Buttonz>(ContentsSubCategory, p.panel))
        grid->DefaulItem = p.slot == StepBinding::kBackground ? m->Background.get() : EntryAt(m->CurrentCharacter_Items, p.slot);
    return;
  }
}

void CategoryStepController::EnableNextButton() {
  if (NextButton) NextButton->SetActive(true);
  // The click handlers both disable and hide this button, so both have to be undone.
  SetButtonEnabled(NextButton.get(), true);
  eng::Log::Info("Next button of " + gameObject()->name);
}

void CategoryStepController::ShowCategory(int index) {
  SetCurrent_MainCategory(index);
  SetCurrentContent(index);
  furthest_ = std::max(furthest_, index);
  ShowWayOnIfChosen(index);
}

// A category she comes back to keeps her choice, so she may go on from it
// without picking a different item.
void CategoryStepController::ShowWayOnIfChosen(int index) {
  if (auto* grid = ComponentAt<Load_Buttonz>(ContentsSubCategory, index); grid && grid->HasChoice()) grid->ShowWayOn();
}

void CategoryStepController::HideStepForward() {
  if (DressupManager* m = DressupManager::instance.get())
    if (m->Step_ForwardButton) m->Step_ForwardButton->SetActive(false);
}

void CategoryStepController::SetPreviousButton(bool on, float alpha) {
  if (!PreviousButton) return;
  PreviousButton->SetActive(on);
  SetButtonEnabled(PreviousButton.get(), on);
  if (auto* img = PreviousButton->GetComponent<eng::UIImage>()) img->color = {1, 1, 1, alpha};
}

void CategoryStepController::NextButtonClicked() {
  // Done before ShowCategory, which may bring the button back for a category that already has a
  // choice.
  SetButtonEnabled(NextButton.get(), false);
  if (NextButton) NextButton->SetActive(false);
  const int index = ++MainCategoryIndex();
  eng::Log::Info(std::to_string(index));
  if (BurstOnNext())
    if (DressupManager* m = DressupManager::instance.get())
      if (auto* p = ComponentAt<eng::ParticleSystem>(m->Particles, 0)) p->Play();
  if (index < 1 || index > HighestIndex()) return;
  ShowCategory(index);
  SetPreviousButton(true, 1);
}

// Going back also withdraws the step-forward button: the player earns it
// again in the step's last category.
void CategoryStepController::PreviousButtonClicked() {
  const int index = --MainCategoryIndex();
  eng::Log::Info(std::to_string(index));
  HideStepForward();
  SetButtonEnabled(NextButton.get(), false);
  if (NextButton) NextButton->SetActive(false);
  if (index == 0) {
    ShowCategory(0);
    SetPreviousButton(false, 0.5f);
  } else if (index >= 1 && index <= 3) {
    ShowCategory(index);
    SetPreviousButton(true, 1);
  }
}

void CategoryStepController::CategoryIconClicked(int index) {
  eng::GameObject* icon = EntryAt(IconzMainCategory, index);
  // A tap on the open category changes nothing; otherwise it would restart the tweens and withdraw
  // the step-forward button.
  if (!icon || index == MainCategoryIndex()) return;
  // furthest_ only grows, and StartGamePlay does not reset it: after reaching 3 and going back to
  // 1, icon 2 opens and icon 4 shakes.
  if (index > furthest_) {
    world().tweens().Restart(icon, "Shake_Icon");
    return;
  }
  MainCategoryIndex() = index;
  eng::Log::Info(std::to_string(index));
  HideStepForward();
  SetButtonEnabled(NextButton.get(), false);
  if (NextButton) NextButton->SetActive(false);
  ShowCategory(index);
  SetPreviousButton(index > 0, index > 0 ? 1 : 0.5f);
}

}  // namespace game
