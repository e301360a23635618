#include "game/effects/RadomlyGenerateSprites.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/run/Random.h"
#include "engine/ui/UIImage.h"

namespace game {

// On a world sprite or, as a decoration on a screen, on a user-interface image.
void RadomlyGenerateSprites::Start() {
  if (All_sprites.empty()) return;
  eng::SpriteRef pick = All_sprites[size_t(world().random().Range(0, int(All_sprites.size())))];
  if (auto* r = GetComponent<eng::SpriteRenderer>())
    r->sprite = pick;
  else if (auto* image = GetComponent<eng::UIImage>())
    image->sprite = pick;
}

}  // namespace game
