#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace plat {

// Textures by key, least recently used first out once the byte budget is spent.
class TextureCache {
 public:
  explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  SDL_Texture* Find(const std::string& key);  // marks it used
  // Takes ownership; the newest entry stays even when it alone exceeds the budget.
  void Put(const std::string& key, SDL_Texture* texture, size_t bytes);
  void Clear();
  size_t bytes() const { return bytes_; }
  size_t count() const { return order_.size(); }

 private:
  struct Entry {
    std::string key;
    SDL_Texture* texture;
    size_t bytes;
  };
  void EvictOverBudget();
  size_t budget_, bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace plat
