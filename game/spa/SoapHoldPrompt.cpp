#include "game/spa/SoapHoldPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/ObjectList.h"
#include "game/spa/ASMR.h"
#include "game/spa/HandDrag.h"
#include "game/spa/SpriteAlpha.h"

namespace game {

namespace {

// How far the soap task is: the first foam image's alpha against the one that ends it.
float FoamShare() {
  ASMR* c = ASMR::instance.get();
  if (!c) return 0;
  return AlphaOf(ComponentAt<eng::SpriteRenderer>(c->SoapImages_Objs, 0)) / kSoapFoamDone;
}

}  // namespace

void SoapHoldPrompt::Describe(eng::TypeBuilder<SoapHoldPrompt>& t) {
  t.Field("Soap", &SoapHoldPrompt::Soap)
      .Field("Prompt", &SoapHoldPrompt::Prompt)
      .Field("Gauge", &SoapHoldPrompt::Gauge);
}

void SoapHoldPrompt::Update() {
  bool waiting = Soap && Soap->activeInHierarchy();
  if (Prompt && Prompt->activeSelf() != waiting) Prompt->SetActive(waiting);
  if (waiting && Gauge) Gauge->SetFillAmount(FoamShare());
}

}  // namespace game
