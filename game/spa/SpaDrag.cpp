/*
 * Moves a pressed tool with the pointer and tests its position against the controller's target
 * zones on each drag call. The press stores the grab offset and the tool's home, the latter in the
 * controller's shared CurrentDragItem_Pivot, and release reads that home back. An object learns
 * which tool it is by comparing its name with DragItems_Name. Progress sits in GameManager's
 * static flags, so a spot that has been hit does not count again while its flag is up.
 */
#include "game/spa/SpaDrag.h"

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/IDevice.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ObjectList.h"
#include "game/audio/SoundEntries.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "game/spa/SpriteAlpha.h"

namespace game {

using GM = GameManager;

namespace {

// The tools that are dragged, as entries of the controller's lists: tools 1, 2, 3, 5 and 6.
constexpr int kDraggedEntries[] = {0, 1, 2, 4, 5};

// One tool's spots. Index k ties together a spot's flag, its handler and target zone k, so the
// three must stay in the same order.
struct SpotRow {
  int entry;
  bool* toolFlag;
  bool* spotFlags[3];
  void (ASMR::*hit[3])();
};

// Takes a row number from 0 to 3, not a list entry: Row(3) is entry 5. The rows hold the flags'
// addresses, so they see current values although the table is built once.
const SpotRow& Row(int i) {
  static const SpotRow rows[4] = {
      {0, &GM::Item_1_Dragged, {&GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3},
       {&ASMR::Item_1_Dragged_Pimple1, &ASMR::Item_1_Dragged_Pimple2, &ASMR::Item_1_Dragged_Pimple3}},
      {1, &GM::Item_2_Dragged, {&GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3},
       {&ASMR::Item2_Dragged_PimpleExtract1, &ASMR::Item2_Dragged_PimpleExtract2, &ASMR::Item2_Dragged_PimpleExtract3}},
      {2, &GM::Item_3_Dragged, {&GM::CreamTool_1, &GM::CreamTool_2, &GM::CreamTool_3},
       {&ASMR::Item3_Dragged_CreamTool1, &ASMR::Item3_Dragged_CreamTool2, &ASMR::Item3_Dragged_CreamTool3}},
      {5, &GM::Item_6_Dragged, {&GM::FoundationBase_1, &GM::FoundationBase_2, &GM::FoundationBase_3},
       {&ASMR::Item6_Dragged_FoundationBase1, &ASMR::Item6_Dragged_FoundationBase2,
        &ASMR::Item6_Dragged_FoundationBase3}}};
  return rows[i];
}

void SetOrder(eng::GameObject* o, int order) {
  if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = order;
}

}  // namespace

// A zone without a sprite renderer counts as not hit.
bool InsideZone(const ASMR& c, int zone, float x, float y) {
  auto* sr = ComponentAt<eng::SpriteRenderer>(c.DragItem_TargetOjects, zone);
  if (!sr) return false;
  eng::Bounds b = sr->bounds();
  return b.min.x < x && x < b.max.x && b.min.y < y && y < b.max.y;
}

// The size check comes first because the name list may be shorter than the entry asked for.
bool SpaDrag::Is(const ASMR& c, int entry) const {
  return entry < static_cast<int>(c.DragItems_Name.size()) &&
         gameObject()->name == c.DragItems_Name[static_cast<size_t>(entry)];
}

// Without a main camera the raw screen position stands in for the world position.
eng::Vec3 SpaDrag::PointerWorld() const {
  eng::Camera* cam = eng::Camera::main(world());
  eng::Vec2 screen = world().pointer().position();
  return cam ? cam->ScreenToWorldPoint(screen, 0) : eng::Vec3{screen.x, screen.y, 0};
}

void SpaDrag::OnPointerDown() {
  // Keeps the grabbed point under the pointer: a tool at x 2 pressed at x 1.5 gets offset 0.5, and
  // a pointer at x 3 then puts it at 3.5.
  offset = transform()->position() - PointerWorld();
  ASMR* c = ASMR::instance.get();
  if (!c) return;
  for (int entry : kDraggedEntries) {
    if (!Is(*c, entry)) continue;
    // Must be stored before the first drag moves the tool, since OnPointerUp returns it to this
    // place.
    if (c->CurrentDragItem_Pivot) c->CurrentDragItem_Pivot->transform().localPosition = transform()->localPosition;
    if (eng::GameObject* hint = EntryAt(c->DragItems_Indications, entry)) hint->SetActive(false);
    // Draws the held tool above the order of 100 that release gives it.
    SetOrder(gameObject(), 150);
    sound::Play(sound::kButtons1_ToolPickup);
  }
}

void SpaDrag::OnPointerDrag() {
  eng::Vec3 p = PointerWorld();
  float x = p.x + offset.x, y = p.y + offset.y;
  transform()->SetPosition({x, y, 0});
  ASMR* c = ASMR::instance.get();
  if (!c) return;
  SpotTools(*c, x, y);
}

void SpaDrag::SpotTools(ASMR& c, float x, float y) {
  auto runRow = [&](const SpotRow& row) {
    // Checked once per row: if a handler raises this flag, the remaining spots are still tested in
    // this call and the row is skipped from the next one.
    if (*row.toolFlag) return;
    for (int k = 0; k < 3; ++k) {
      if (!Is(c, row.entry) || *row.spotFlags[k] || !InsideZone(c, k, x, y)) continue;
      *row.spotFlags[k] = true;
      // A hit takes the drag behaviour off the tool before the controller's handler runs. The
      // spot's flag is already up by then.
      if (eng::GameObject* tool = EntryAt(c.DragItems, row.entry))
        if (auto* drag = tool->GetComponent<SpaDrag>()) world().RemoveComponent(drag);
      (c.*row.hit[k])();
    }
  };
  runRow(Row(0));
  runRow(Row(1));
  runRow(Row(2));
  FoamRub(c, x, y);
  runRow(Row(3));
}

// The soap fades per frame while the foam tool is inside the face zone, moved or not.
void SpaDrag::FoamRub(ASMR& c, float x, float y) {
  if (GM::Item_5_Dragged || !Is(c, 4) || GM::FoamTool || !InsideZone(c, 3, x, y)) return;
  // A one-shot flag: the loop is started once, not on each frame of rubbing.
  if (ASMR::PlayRubSound) {
    sound::Play(sound::kOtherzSounds45_FoamRubLoop);
    ASMR::PlayRubSound = false;
  }
  if (c.DustImages_Obj) c.DustImages_Obj->SetActive(false);
  auto soap = [&](int i) { return ComponentAt<eng::SpriteRenderer>(c.SoapImages_Objs, i); };
  SetWhite(soap(0), AlphaOf(soap(0)) - 0.004f);
  // Images 1 to 3 follow the first one's new alpha, one step lower: from 0.950 it goes to 0.946
  // and they go to 0.942.
  for (int i = 1; i <= 3; ++i) SetWhite(soap(i), AlphaOf(soap(0)) - 0.004f);
  // The rub ends at 0.1, and the faint rest is cleared in one jump below. A missing last image
  // reads as alpha 0 and ends it at once.
  if (AlphaOf(soap(3)) > 0.1f) return;
  for (int i = 0; i <= 3; ++i) SetWhite(soap(i), 0);
  sound::Stop(sound::kOtherzSounds43_HandRubLoop);
  // The behaviour goes below, so no release will come to stop the rub loop.
  sound::Stop(sound::kOtherzSounds45_FoamRubLoop);
  // Closes the guard at the top of this method, so the foam step finishes once.
  GM::FoamTool = true;
  c.MoveOut_Item5();
  if (eng::GameObject* tool = EntryAt(c.DragItems, 4)) {
    if (auto* drag = tool->GetComponent<SpaDrag>()) world().RemoveComponent(drag);
    if (auto* box = tool->GetComponent<eng::BoxCollider2D>()) world().RemoveComponent(box);
  }
}

void SpaDrag::OnPointerUp() {
  if (world().device) world().device->ShowCursor(true);
  ASMR* c = ASMR::instance.get();
  if (!c) return;
  for (int entry : kDraggedEntries) {
    if (!Is(*c, entry)) continue;
    // Undoes the drag with the place stored by OnPointerDown; without a pivot the tool stays where
    // it was dropped.
    if (c->CurrentDragItem_Pivot) transform()->localPosition = c->CurrentDragItem_Pivot->transform().localPosition;
    if (eng::GameObject* hint = EntryAt(c->DragItems_Indications, entry)) hint->SetActive(true);
    SetOrder(gameObject(), 100);
    if (entry == 5) {
      sound::Stop(sound::kOtherzSounds43_HandRubLoop);
    } else {
      sound::Play(sound::kGameSounds22_ToolPutdown);
      if (entry == 4) sound::Stop(sound::kOtherzSounds45_FoamRubLoop);
    }
  }
}

}  // namespace game
