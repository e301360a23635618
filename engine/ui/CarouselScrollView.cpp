/*
 * Keeps a scroll position counted in cells and derives from it where each cell stands and how
 * large and opaque it is. Input does not place cells itself: a drag changes the position, while a
 * tap, swipe or wheel notch changes the selected index. Animate then carries the position to that
 * index and calls Layout. The cell list is gathered on first use or by SetItems. Drag and release
 * do nothing unless a press came first.
 */
#include "engine/ui/CarouselScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/input/PointerRouter.h"
#include "engine/io/Log.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
constexpr float kRubber = 0.35f;     // share of a drag past either end that moves the cells
constexpr float kSwipeShare = 0.25f;  // of a cell: a swipe this long moves on a cell, as on a phone
constexpr float kFlickSpeed = 800;   // px per second: a release this fast moves on a cell however short the swipe
constexpr float kVelocitySmoothing = 20;

// Writes `fade` and leaves `color` alone, so a cell's own alpha survives being dimmed and comes
// back in full at the centre.
void SetFade(GameObject* o, float alpha) {
  // Every frame, over every cell's tree: no cast or list per component.
  for (auto& c : o->components())
    if (Renderer* r = c->removed() ? nullptr : c->AsRenderer())
      if (Graphic* g = r->AsGraphic()) ChangeField(g->fade, alpha);
  for (Transform* ch : o->transform().children()) SetFade(ch->gameObject, alpha);
}
}  // namespace

void CarouselScrollView::Describe(TypeBuilder<CarouselScrollView>& t) {
  t.Field("cellPrefab", &CarouselScrollView::cellPrefab)
      .Field("cellSpacing", &CarouselScrollView::cellSpacing)
      .Field("snapSpeed", &CarouselScrollView::snapSpeed)
      .Field("offCentreScale", &CarouselScrollView::offCentreScale)
      .Field("offCentreAlpha", &CarouselScrollView::offCentreAlpha)
      .Field("showItemText", &CarouselScrollView::showItemText);
}

void CarouselScrollView::CollectCells() {
  State& s = *s_;
  s.cells.clear();
  s.collected = true;
  GameObject* parent = CellParent();
  // A copy of the list, because Instantiate below adds cells under this same parent while the loop
  // still counts the old children.
  std::vector<Transform*> children = parent->transform().children();
  // Without items, each child already there counts as a cell and nothing is created or hidden.
  size_t want = s.items.empty() ? children.size() : s.items.size();
  for (size_t i = 0; i < want; ++i) {
    if (i < children.size()) {
      // A cell hidden by an earlier, shorter list of items is back in use.
      if (!s.items.empty()) children[i]->gameObject->SetActive(true);
      s.cells.push_back(children[i]->gameObject);
    } else if (cellPrefab) {
      GameObject* cell = Runtime::Of(*parent).Instantiate(*cellPrefab, parent);
      cell->SetActive(true);
      s.cells.push_back(cell);
    } else {
      Log::Error(gameObject()->Path() + ": " + std::to_string(want) + " carousel items but only " +
                 std::to_string(children.size()) + " cells and no cellPrefab");
      break;
    }
  }
  // Cells beyond the items stay out of sight.
  for (size_t i = want; i < children.size(); ++i) children[i]->gameObject->SetActive(false);
  if (!showItemText) return;
  for (size_t i = 0; i < s.cells.size() && i < s.items.size(); ++i)
    if (s.cells[i])
      if (Text* label = s.cells[i]->GetComponentInChildren<Text>(true)) label->text = s.items[i].text;
}

const std::vector<ObjectRef>& CarouselScrollView::Cells() {
  if (!s_->collected) CollectCells();
  return s_->cells;
}

int CarouselScrollView::cellCount() { return static_cast<int>(Cells().size()); }

void CarouselScrollView::SetItems(std::vector<CarouselItem> items) {
  s_->items = std::move(items);
  CollectCells();
  Layout();
}

void CarouselScrollView::SelectCell(int index) {
  if (index < 0 || index >= cellCount()) return;
  State& s = *s_;
  if (index == s.selected) return;
  // Stored before the callback runs, so a listener that reads selectedIndex() gets the new cell.
  // The position is untouched here; Animate closes the distance over the next frames.
  s.selected = index;
  if (s.changed) s.changed(index);
}

void CarouselScrollView::SelectPrevCell() {
  if (selectedIndex() > 0) SelectCell(selectedIndex() - 1);
}

void CarouselScrollView::Start() { Layout(); }

void CarouselScrollView::Layout() {
  const auto& cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;  // destroyed by game code
    float d = static_cast<float>(i) - s_->position;
    // Distance from the centre, capped at one cell, so all farther cells look alike. With the
    // defaults, a cell half a step away (d = 0.5) sits at x = 300 with scale 0.9 and fade 0.8;
    // from a whole step on it is 0.8 and 0.6.
    float off = std::min(1.f, std::fabs(d));
    Transform& t = cells[i]->transform();
    ChangeField(t.localPosition.x, d * cellSpacing);
    float k = 1 + (offCentreScale - 1) * off;
    ChangeField(t.localScale, Vec3{k, k, 1});
    SetFade(cells[i].get(), 1 + (offCentreAlpha - 1) * off);
  }
}

int CarouselScrollView::CellAt(Vec2 screen) {
  if (cellSpacing <= 0) return -1;
  Vec2 p = ScreenPointTo(&CellParent()->transform(), screen);
  // Inverts Layout's placing: at position 2 with 600 px spacing, a point 700 px right of the
  // centre gives 3.17, hence cell 3.
  int i = static_cast<int>(std::lround(s_->position + p.x / cellSpacing));
  return i >= 0 && i < cellCount() ? i : -1;
}

void CarouselScrollView::OnUIPress(Vec2 screen) {
  State& s = *s_;
  s.dragging = true;
  s.pressAt = screen;
  // lastPosition starts level with position, so the first Animate of the drag measures no jump
  // left over from an earlier one.
  s.startPosition = s.lastPosition = s.position;
  s.velocity = 0;
}

void CarouselScrollView::OnUIDrag(Vec2 screen) {
  State& s = *s_;
  if (!s.dragging || cellSpacing <= 0 || cellCount() == 0) return;
  float dx = ScreenVectorTo(&CellParent()->transform(), screen - s.pressAt).x;
  // Measured from the press and not from the last event, so nothing accumulates. Dragging 300 px
  // to the right at 600 px spacing lowers the position by half a cell.
  float p = s.startPosition - dx / cellSpacing;
  float last = static_cast<float>(cellCount() - 1);
  // Only the part beyond an end is damped: with five cells, -1 becomes -0.35 and 5 becomes 4.35.
  if (p < 0) p *= kRubber;
  if (p > last) p = last + (p - last) * kRubber;
  s.position = p;
}

void CarouselScrollView::OnUIRelease(Vec2 screen, bool inside) {
  State& s = *s_;
  if (!s.dragging) return;
  s.dragging = false;
  int n = cellCount();
  if (n == 0) return;
  Vec2 moved = screen - s.pressAt;
  bool tap = moved.x * moved.x + moved.y * moved.y <= PointerRouter::kDragThreshold * PointerRouter::kDragThreshold;
  if (tap) {
    // The cell under the press is taken, not the one under the release. CellAt gives -1 between or
    // beyond the cells, which SelectCell ignores.
    if (inside) SelectCell(CellAt(s.pressAt));
    return;
  }
  // The swipe rests on the nearest cell; one that leaves its cell by a quarter, or flicks, moves on one.
  int from = s.selected >= 0 ? s.selected : static_cast<int>(std::lround(s.startPosition));
  float travel = s.position - static_cast<float>(from);
  int rest = static_cast<int>(std::lround(s.position));
  // From cell 2, a release at 2.3 rounds back to 2 but has travelled 0.3, so it goes to 3. At 2.1
  // it needs speed: 1.5 cells per second times 600 px is 900, enough for 3. A drag that already
  // rounds to another cell gets no extra step.
  if (rest == from && std::fabs(travel) >= kSwipeShare)
    rest += travel > 0 ? 1 : -1;
  else if (rest == from && std::fabs(s.velocity) * cellSpacing >= kFlickSpeed)
    rest += s.velocity > 0 ? 1 : -1;
  // A swipe beyond the last cell comes back to it. If that is the selected one, SelectCell reports
  // nothing and Animate pulls the position back.
  SelectCell(std::clamp(rest, 0, n - 1));
}

void CarouselScrollView::OnWheel(float notches) {
  if (s_->dragging || notches == 0) return;
  if (notches < 0)
    SelectNextCell();
  else
    SelectPrevCell();
}

void CarouselScrollView::Animate(float dt) {
  State& s = *s_;
  int n = cellCount();
  if (n == 0 || dt <= 0) return;
  if (s.dragging) {
    float now = (s.position - s.lastPosition) / dt;
    // Blends each frame's speed into a running average, so one uneven frame does not decide a
    // flick. The cap at 1 keeps a frame longer than 0.05 s from overshooting the measured speed.
    s.velocity += (now - s.velocity) * std::min(1.f, dt * kVelocitySmoothing);
    s.lastPosition = s.position;
  } else {
    // With nothing selected (-1) the carousel rests on the first cell; an index beyond a shortened
    // list rests on the last.
    float target = static_cast<float>(std::clamp(s.selected, 0, n - 1));
    // The exponential makes the motion independent of frame rate: two half steps cover as much as
    // one whole step. At 60 frames a second and speed 10, about 15% of the remaining distance goes
    // each frame.
    s.position += (target - s.position) * (1 - std::exp(-snapSpeed * dt));
    if (std::fabs(target - s.position) < 1e-3f) s.position = target;
  }
  Layout();
}

}  // namespace eng
