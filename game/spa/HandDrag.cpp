#include "game/spa/HandDrag.h"

#include "engine/platform/IDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundController.h"
#include "game/spa/ASMR.h"

namespace game {

namespace {

eng::SpriteRenderer* RendererAt(const std::vector<eng::GameObject*>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<size_t>(i)]) return nullptr;
  return list[static_cast<size_t>(i)]->GetComponent<eng::SpriteRenderer>();
}

float Alpha(eng::SpriteRenderer* sr) { return sr ? sr->color.a : 0.f; }

void SetAlpha(eng::SpriteRenderer* sr, float a) {
  if (sr) sr->color = {1, 1, 1, a};
}

}  // namespace

void HandDrag::OnPointerDown() {
  if (ASMR* c = ASMR::instance) c->PlayAnimation_HandOnFace();
  if (SoundController* sc = SoundController::Instance()) SoundController::Play(sc->OtherzSounds, 43);
}

void HandDrag::OnPointerDrag() {
  ASMR* c = ASMR::instance;
  bool isSoap = c && c->DragItems_Name.size() > 3 && gameObject()->name == c->DragItems_Name[3];
  // The soap stays where it is: only the hands move.
  transform()->localPosition = {0, isSoap ? 0.f : -3.11f, 0};
  if (!c) return;
  for (int i = 0; i < 3; ++i) {
    eng::SpriteRenderer* dab = RendererAt(c->CreamOnFace_Objs, i);
    SetAlpha(dab, Alpha(dab) - 0.004f);
  }
  eng::SpriteRenderer* first = RendererAt(c->SoapImages_Objs, 0);
  SetAlpha(first, Alpha(first) + 0.004f);
  for (int i = 1; i <= 3; ++i) SetAlpha(RendererAt(c->SoapImages_Objs, i), Alpha(first) + 0.004f);
  if (Alpha(first) >= 0.95f) c->SoapAnimationsCompleted();
}

void HandDrag::OnPointerUp() {
  if (world().device) world().device->ShowCursor(true);
  if (ASMR* c = ASMR::instance) c->StopAnimation_HandOnFace();
  if (SoundController* sc = SoundController::Instance()) SoundController::Stop(sc->OtherzSounds, 43);
}

}  // namespace game
