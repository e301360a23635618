#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/run/Behaviour.h"
#include "game/effects/vfxController.h"

namespace game {

// What an effect choice chooses: how many stars, which backdrop, which star picture.
enum class EffectKind { Level, Backdrop, StarImage };
const std::vector<std::pair<const char*, EffectKind>>& EnumNames(EffectKind);

// One of the winner's effect choices: its `Glow` shows while its choice is the
// one the effects play with, so the player sees what is picked in each group.
class EffectChoice : public eng::Behaviour {
 public:
  eng::Ref<vfxController> Vfx;
  EffectKind Kind = EffectKind::Level;
  int Value = 0;
  eng::ObjectRef Glow;

  void Update() override;
  // The value `vfx` plays with for `kind`.
  static int Current(const vfxController& vfx, EffectKind kind);
  static void Describe(eng::TypeBuilder<EffectChoice>& t);
};

}  // namespace game
