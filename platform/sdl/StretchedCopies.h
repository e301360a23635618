#pragma once
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/PixelLoops.h"

struct SDL_Texture;

namespace plat {

// Scaled draws that come back (a backdrop redrawn around a moving piece, a
// pulsing title going through the same sizes each beat) are stretched once
// into a copy at their size and blended from it after. The copy holds exactly
// what the stretch loop writes, so a frame's pixels never depend on whether a
// copy was at hand.
class StretchedCopies {
 public:
  struct Key {
    SDL_Texture* texture = nullptr;
    uintptr_t serial = 0;  // the texture's pixels: a rewritten texture never passes for the old one
    SDL_Rect src{0, 0, 0, 0};
    int w = 0, h = 0;  // the stretched size
    bool operator==(const Key& o) const;
  };

  // The copy of `src` (the pixels of key.src) stretched to key.w x key.h: kept
  // from before, else made now when the draw came back from an earlier frame
  // and the copies fit their bytes. Null: stretch it directly.
  const Pixels* Find(const Key& key, const Pixels& src);
  // A frame starts: copies left unused for long give their memory back.
  void NextFrame();
  void SetBudget(size_t bytes) { budget_ = bytes; }
  size_t bytes() const { return bytes_; }

 private:
  struct Hash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    long frame = 0;  // last drawn
    std::vector<uint32_t> pixels;
    Pixels view;
  };
  bool MakeRoom(size_t need);
  std::unordered_map<Key, Entry, Hash> entries_;
  long frame_ = 0, nextLook_ = 0;
  size_t bytes_ = 0, budget_ = 0;
};

}  // namespace plat
