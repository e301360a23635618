#pragma once
#include <memory>

#include "engine/core/Assets.h"

namespace game {

// A sprite covering the whole texture, pivot at its bottom-left corner.
inline eng::SpriteRef SpriteOver(const eng::ImageRef& texture) {
  auto s = std::make_shared<eng::Sprite>();
  s->sizePx = {float(texture->width), float(texture->height)};
  s->pivot = {0, 0};
  s->texture = texture;
  return s;
}

}  // namespace game
