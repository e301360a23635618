#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/TiledRaster.h"

namespace plat {

// What a raster was made from: a picture at a size, a text at a size and box
// width, or an image. Looked up through a view of its parts, so a draw builds
// no string to find its raster.
struct TextureKeyView {
  enum Kind : uint8_t { Picture, Text, Image } kind = Picture;
  std::string_view name;  // picture path, or font face
  std::string_view text;
  int a = 0, b = 0, c = 0;  // sizes, alignment, channels
  uint64_t id = 0;  // an image's address, told apart from a later one there by the entry's owner
  bool operator==(const TextureKeyView&) const = default;
};

struct TextureKey {
  explicit TextureKey(const TextureKeyView& v)
      : kind(v.kind), name(v.name), text(v.text), a(v.a), b(v.b), c(v.c), id(v.id) {}
  TextureKeyView view() const { return {kind, name, text, a, b, c, id}; }
  TextureKeyView::Kind kind;
  std::string name, text;
  int a, b, c;
  uint64_t id;
};

// Rasters by key, least recently used first out once the byte budget is spent,
// and out anyway when no frame has drawn them for a while (a scene left behind).
// What the last two frames drew never leaves for the budget: frames that need
// more than it holds go over it rather than rasterising the same pictures every frame.
class TextureCache {
 public:
  TextureCache(size_t budgetBytes, int staleFrames) : budget_(budgetBytes), staleFrames_(staleFrames) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Marks it used this frame. An entry made from an object that has died since
  // is dropped instead: whatever lives at its address now is another picture.
  TiledRaster* Find(const TextureKeyView& key);
  // Whether Find would find it, nothing marked.
  bool Has(const TextureKeyView& key) const;
  // `owner`: the
  // object the raster was made from, when the key names it by its address.
  TiledRaster* Put(const TextureKeyView& key, TiledRaster raster, std::weak_ptr<const void> owner = {});
  // Lets go of `raster` (an entry) at once.
  void Drop(TiledRaster* raster);
  // After `raster` (an entry) grew or shrank, e.g. by its faded copies.
  void Recount(TiledRaster* raster);
  // Starts frame `frame`: drops what has not been drawn for the stale span.
  void NextFrame(long frame);
  void Clear();
  // Whether `extra` more bytes fit the budget, so that nothing has to leave for them.
  bool Fits(size_t extra) const { return bytes_ + extra <= budget_; }
  void SetBudget(size_t bytes);
  size_t bytes() const { return bytes_; }
  size_t peakBytes() const { return peak_; }  // the most held at once
  size_t count() const { return order_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(const TextureKeyView& k) const;
    size_t operator()(const TextureKey& k) const { return (*this)(k.view()); }
  };
  struct Equal {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return View(a) == View(b); }
    static TextureKeyView View(const TextureKeyView& k) { return k; }
    static TextureKeyView View(const TextureKey& k) { return k.view(); }
  };
  struct Entry {
    TextureKey key;
    TiledRaster raster;
    size_t bytes;
    long lastFrame;
    std::weak_ptr<const void> owner;
    bool owned;
  };
  void Evict(std::list<Entry>::iterator it);
  void EvictOverBudget();
  void Grew() { peak_ = bytes_ > peak_ ? bytes_ : peak_; }
  size_t budget_, bytes_ = 0, peak_ = 0;
  int staleFrames_;
  long frame_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<TextureKey, std::list<Entry>::iterator, Hash, Equal> index_;
};

}  // namespace plat
