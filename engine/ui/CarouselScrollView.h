#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

struct CarouselItem {
  std::string text;
};

// A horizontal carousel that snaps to one cell at a time. The cells are the
// children of `content` (copies of `cellPrefab` are added when the items
// outnumber them); the selected one sits in the middle, the others shrink and fade.
class CarouselScrollView : public ScrollView {
 public:
  ObjectRef cellPrefab;            // kept outside `content`
  float cellSpacing = 600;           // px between cell centres
  float snapSpeed = 10;              // per second: how fast the scroll closes on the selected cell
  float offCentreScale = 0.8f;
  float offCentreAlpha = 0.6f;
  bool showItemText = true;          // off: the cells keep the words the scene gave them

  // One cell per item, each showing the item's text in its first Text (unless `showItemText` is off).
  void SetItems(std::vector<CarouselItem> items);
  // Scrolls to the cell; reports only a change of index; out of range is ignored.
  void SelectCell(int index);
  void SelectNextCell() { SelectCell(selectedIndex() + 1); }
  void SelectPrevCell();
  // One listener, belonging to `owner`: skipped once the owner is destroyed.
  template <class Owner>
  void OnSelectionChanged(Owner* owner, std::function<void(int)> callback) {
    s_->changed = WhileAlive(owner, std::move(callback));
  }
  int selectedIndex() const { return s_->selected; }
  int cellCount();
  float scrollPosition() const { return s_->position; }  // in cells, 0 = the first one centred

  void OnUIPress(Vec2 screen) override;
  void OnUIDrag(Vec2 screen) override;
  void OnUIRelease(Vec2 screen, bool inside) override;
  void OnUICancel() override { s_->dragging = false; }
  // A notch steps one cell: towards the player to the next one.
  void OnWheel(float notches) override;
  void Start() override;
  void Animate(float dt) override;
  bool MarksOwnChanges() const override { return true; }

  static void Describe(TypeBuilder<CarouselScrollView>& t);

 private:
  struct State {
    std::vector<CarouselItem> items;
    std::vector<ObjectRef> cells;
    bool collected = false;
    std::function<void(int)> changed;
    int selected = -1;
    float position = 0;
    bool dragging = false;
    Vec2 pressAt;
    float startPosition = 0, lastPosition = 0, velocity = 0;
  };
  GameObject* CellParent() const { return content ? content.get() : gameObject(); }
  void CollectCells();
  const std::vector<ObjectRef>& Cells();
  void Layout();
  int CellAt(Vec2 screen);
  Fresh<State> s_;
};

}  // namespace eng
