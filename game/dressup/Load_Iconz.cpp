/*
 * Pairs icon objects with sprites by index once at start, stopping at the shorter list: five
 * objects and three sprites fill only the first three.
 */
#include "game/dressup/Load_Iconz.h"

#include "engine/ui/UIImage.h"
#include "game/ObjectList.h"

namespace game {

void Load_Iconz::Describe(eng::TypeBuilder<Load_Iconz>& t) {
  t.Field("Iconz_Objs", &Load_Iconz::Iconz_Objs);
  t.Field("Iconz_Sprites", &Load_Iconz::Iconz_Sprites);
}

void Load_Iconz::Start() {
  for (size_t k = 0; k < Iconz_Objs.size() && k < Iconz_Sprites.size(); ++k)
    if (auto* img = ComponentAt<eng::UIImage>(Iconz_Objs, static_cast<int>(k))) {
      img->sprite = Iconz_Sprites[k];
      img->SetNativeSize();
    }
}

}  // namespace game
