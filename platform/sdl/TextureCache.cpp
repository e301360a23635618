#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL_render.h>

namespace plat {

SDL_Texture* TextureCache::Find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return it->second->texture;
}

void TextureCache::Put(const std::string& key, SDL_Texture* texture, size_t bytes) {
  auto old = index_.find(key);
  if (old != index_.end()) {
    bytes_ -= old->second->bytes;
    SDL_DestroyTexture(old->second->texture);
    order_.erase(old->second);
    index_.erase(old);
  }
  order_.push_front({key, texture, bytes});
  index_[key] = order_.begin();
  bytes_ += bytes;
  EvictOverBudget();
}

void TextureCache::EvictOverBudget() {
  while (bytes_ > budget_ && order_.size() > 1) {
    Entry& e = order_.back();
    bytes_ -= e.bytes;
    SDL_DestroyTexture(e.texture);
    index_.erase(e.key);
    order_.pop_back();
  }
}

void TextureCache::Clear() {
  for (Entry& e : order_) SDL_DestroyTexture(e.texture);
  order_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace plat
