#include "platform/sdl/StretchedCopies.h"

#include "platform/sdl/FnvHash.h"

#include <algorithm>

namespace plat {

namespace {
// A draw unused this long is let go (a pulse's sizes come round within a second or two).
constexpr long kKeptFrames = 120;
// How often the unused ones are looked for.
constexpr long kSweepFrames = 60;
// Copies unused this long make room for new ones; fresher ones stay, so a
// cycle of sizes larger than the budget keeps the copies it has instead of
// pushing out each one before its next use.
constexpr long kMakesRoomFrames = 60;
}  // namespace

bool StretchedCopies::Key::operator==(const Key& o) const {
  return texture == o.texture && serial == o.serial && SDL_RectEquals(&src, &o.src) && w == o.w && h == o.h;
}

size_t StretchedCopies::Hash::operator()(const Key& k) const {
  uint64_t h = FnvMix(FnvMix(kFnvStart, reinterpret_cast<uintptr_t>(k.texture)), k.serial);
  h = FnvMix(FnvMix(h, uint64_t(uint32_t(k.src.x)) << 32 | uint32_t(k.src.y)), uint64_t(uint32_t(k.src.w)) << 32 | uint32_t(k.src.h));
  h = FnvMix(h, uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h));
  return size_t(h ^ (h >> 32));
}

const Pixels* StretchedCopies::Find(const Key& key, const Pixels& src) {
  auto [it, first] = entries_.try_emplace(key);
  Entry& e = it->second;
  // Only a draw from an earlier frame counts as come back: a frame draws a
  // scaled tile once for every changed rectangle it reaches, and most sizes
  // of a scale in motion never come back.
  const bool cameBack = !first && e.frame < frame_;
  e.frame = frame_;
  if (!e.pixels.empty()) return &e.view;
  const size_t need = size_t(key.w) * size_t(key.h) * 4;
  if (!cameBack || (bytes_ + need > budget_ && !MakeRoom(need))) return nullptr;
  e.pixels.resize(size_t(key.w) * size_t(key.h));
  e.view = {e.pixels.data(), key.w * 4, key.w, key.h};
  StretchPixels(src, e.view, false);
  bytes_ += need;
  return &e.view;
}

// The copies unused longest go first, as long as they are unused for a while.
// Looked for at most once a frame, and after a look that found too little, only
// once the copies kept then may have gone unused long enough.
bool StretchedCopies::MakeRoom(size_t need) {
  if (frame_ < nextLook_) return false;
  nextLook_ = frame_ + 1;
  std::vector<std::pair<long, const Key*>> stale;
  for (const auto& [key, e] : entries_)
    if (!e.pixels.empty() && frame_ - e.frame > kMakesRoomFrames) stale.emplace_back(e.frame, &key);
  std::sort(stale.begin(), stale.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // An eighth of the budget beyond what is needed, so the next copies of this frame fit without another look.
  const size_t goal = budget_ - std::min(budget_, need + budget_ / 8);
  for (const auto& [frame, key] : stale) {
    if (bytes_ <= goal) break;
    Entry& e = entries_.at(*key);
    bytes_ -= e.pixels.size() * 4;
    e.pixels = {};
  }
  if (bytes_ + need <= budget_) return true;
  nextLook_ = frame_ + kMakesRoomFrames / 4;
  return false;
}

void StretchedCopies::NextFrame() {
  if (++frame_ % kSweepFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();)
    if (frame_ - it->second.frame > kKeptFrames) {
      bytes_ -= it->second.pixels.size() * 4;
      it = entries_.erase(it);
    } else {
      ++it;
    }
}

}  // namespace plat
