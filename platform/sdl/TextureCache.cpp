/*
 * Keeps rasters in a list ordered by use, with a hash index from key to list node. Find and Put
 * move an entry to the front and stamp it with the current frame, so eviction works from the back.
 * NextFrame sets the frame number that both the stale span and the budget are judged against. A
 * returned raster pointer lasts until its entry is evicted.
 */
#include "platform/sdl/TextureCache.h"

#include <functional>

#include "platform/sdl/FnvHash.h"

namespace plat {

size_t TextureCache::Hash::operator()(const TextureKeyView& k) const {
  std::hash<std::string_view> hs;
  uint64_t h = FnvMix(FnvMix(kFnvStart, hs(k.name)), hs(k.text));
  // The ints go through uint32_t so a negative one is not sign-extended to 64 bits.
  for (uint64_t v : {uint64_t(k.kind), uint64_t(uint32_t(k.a)), uint64_t(uint32_t(k.b)), uint64_t(uint32_t(k.c)), k.id})
    h = FnvMix(h, v);
  return size_t(h ^ (h >> 32));
}

TiledRaster* TextureCache::Find(const TextureKeyView& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  if (it->second->owned && it->second->owner.expired()) {
    Evict(it->second);
    return nullptr;
  }
  // splice relinks the node without moving it, so the iterator in index_ and raster pointers stay
  // valid.
  order_.splice(order_.begin(), order_, it->second);
  it->second->lastFrame = frame_;
  return &it->second->raster;
}

bool TextureCache::Has(const TextureKeyView& key) const {
  auto it = index_.find(key);
  return it != index_.end() && !(it->second->owned && it->second->owner.expired());
}

TiledRaster* TextureCache::Put(const TextureKeyView& key, TiledRaster raster, std::weak_ptr<const void> owner) {
  if (auto old = index_.find(key); old != index_.end()) Evict(old->second);
  size_t bytes = raster.bytes();
  // An empty weak_ptr also reads as expired, so this flag tells an entry without an owner from one
  // whose owner has died.
  bool owned = !owner.expired();
  order_.push_front({TextureKey(key), std::move(raster), bytes, frame_, std::move(owner), owned});
  index_.emplace(order_.front().key, order_.begin());
  bytes_ += bytes;
  EvictOverBudget();
  Grew();
  return &order_.front().raster;
}

void TextureCache::Recount(TiledRaster* raster) {
  for (auto it = order_.begin(); it != order_.end(); ++it)
    if (&it->raster == raster) {
      // The old size has to come from the entry, since raster->bytes() already gives the new one.
      bytes_ = bytes_ - it->bytes + raster->bytes();
      it->bytes = raster->bytes();
      order_.splice(order_.begin(), order_, it);
      EvictOverBudget();
      Grew();
      return;
    }
}

void TextureCache::Drop(TiledRaster* raster) {
  for (auto it = order_.begin(); it != order_.end(); ++it)
    if (&it->raster == raster) return Evict(it);
}

void TextureCache::NextFrame(long frame) {
  frame_ = frame;
  while (!order_.empty() && frame_ - order_.back().lastFrame > staleFrames_) Evict(std::prev(order_.end()));
  EvictOverBudget();
}

void TextureCache::Evict(std::list<Entry>::iterator it) {
  bytes_ -= it->bytes;
  // The index goes first, because the key it is erased by lives in the list node.
  index_.erase(it->key);
  order_.erase(it);
}

// At frame 10 an entry last drawn in frame 8 may go, one from frame 9 stays even over budget.
void TextureCache::EvictOverBudget() {
  while (bytes_ > budget_ && !order_.empty() && order_.back().lastFrame < frame_ - 1) Evict(std::prev(order_.end()));
}

void TextureCache::SetBudget(size_t bytes) {
  budget_ = bytes;
  EvictOverBudget();
}

void TextureCache::Clear() {
  index_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace plat
