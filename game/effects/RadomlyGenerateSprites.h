#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace game {

// Gives its object one of All_sprites, drawn at random when its scene starts.
class RadomlyGenerateSprites : public eng::Behaviour {
 public:
  std::vector<eng::SpriteRef> All_sprites;

  void Start() override;

  static void Describe(eng::TypeBuilder<RadomlyGenerateSprites>& t) {
    t.Field("All_sprites", &RadomlyGenerateSprites::All_sprites);
  }
};

}  // namespace game
