/*
 * Turns a held press into soap progress: the press starts the hand animation and rub loop, each
 * drag call shifts a little alpha from cream to foam, and release stops both. Progress lives only
 * in the sprites' alpha, so a new hold carries on from there.
 */
#include "game/spa/HandDrag.h"

#include "engine/core/GameObject.h"
#include "engine/platform/IDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundEntries.h"
#include "game/ObjectList.h"
#include "game/spa/ASMR.h"
#include "game/spa/SpriteAlpha.h"

namespace game {

void HandDrag::OnPointerDown() {
  if (ASMR* c = ASMR::instance.get()) c->PlayAnimation_HandOnFace();
  sound::Play(sound::kOtherzSounds43_HandRubLoop);
}

void HandDrag::OnPointerDrag() {
  ASMR* c = ASMR::instance.get();
  bool isSoap = c && c->DragItems_Name.size() > 3 && gameObject()->name == c->DragItems_Name[3];
  // The soap stays where it is: only the hands move.
  transform()->localPosition = {0, isSoap ? 0.f : -3.11f, 0};
  if (!c) return;
  for (int i = 0; i < 3; ++i) {
    eng::SpriteRenderer* dab = ComponentAt<eng::SpriteRenderer>(c->CreamOnFace_Objs, i);
    SetWhite(dab, AlphaOf(dab) - 0.004f);
  }
  eng::SpriteRenderer* first = ComponentAt<eng::SpriteRenderer>(c->SoapImages_Objs, 0);
  SetWhite(first, AlphaOf(first) + 0.004f);
  // Read after the first image's own step, so these run 0.004 ahead: from 0.500 the first goes to
  // 0.504 and these to 0.508.
  for (int i = 1; i <= 3; ++i) SetWhite(ComponentAt<eng::SpriteRenderer>(c->SoapImages_Objs, i), AlphaOf(first) + 0.004f);
  if (AlphaOf(first) >= kSoapFoamDone) c->SoapAnimationsCompleted();
}

void HandDrag::OnPointerUp() {
  if (world().device) world().device->ShowCursor(true);
  if (ASMR* c = ASMR::instance.get()) c->StopAnimation_HandOnFace();
  sound::Stop(sound::kOtherzSounds43_HandRubLoop);
}

}  // namespace game
