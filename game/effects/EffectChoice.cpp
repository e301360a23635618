/*
 * Lights one option in a group by comparing, each frame, its value with the one the controller
 * holds for that kind.
 */
#include "game/effects/EffectChoice.h"

#include "engine/core/GameObject.h"

namespace game {

// The table is built once, on the first call; the parameter only selects the overload for this
// enum.
const std::vector<std::pair<const char*, EffectKind>>& EnumNames(EffectKind) {
  static const std::vector<std::pair<const char*, EffectKind>> names = {
      {"level", EffectKind::Level}, {"backdrop", EffectKind::Backdrop}, {"starImage", EffectKind::StarImage}};
  return names;
}

void EffectChoice::Describe(eng::TypeBuilder<EffectChoice>& t) {
  t.Field("Vfx", &EffectChoice::Vfx)
      .Field("Kind", &EffectChoice::Kind)
      .Field("Value", &EffectChoice::Value)
      .Field("Glow", &EffectChoice::Glow);
}

int EffectChoice::Current(const vfxController& vfx, EffectKind kind) {
  switch (kind) {
    case EffectKind::Level: return vfx.currentLevel;
    case EffectKind::Backdrop: return vfx.currentBgFx;
    case EffectKind::StarImage: return vfx.currentStarImage;
  }
  return -1;
}

void EffectChoice::Update() {
  if (!Vfx || !Glow) return;
  bool chosen = Current(*Vfx, Kind) == Value;
  // The state is compared first, so SetActive is called only when the glow has to change.
  if (Glow->activeSelf() != chosen) Glow->SetActive(chosen);
}

}  // namespace game
