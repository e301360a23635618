#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace game {

// Puts the item thumbnails on a grid's icon images, each at its picture's own size.
class Load_Iconz : public eng::Behaviour {
 public:
  std::vector<eng::ObjectRef> Iconz_Objs;
  std::vector<eng::SpriteRef> Iconz_Sprites;

  void Start() override;
  static void Describe(eng::TypeBuilder<Load_Iconz>& t);
};

}  // namespace game
