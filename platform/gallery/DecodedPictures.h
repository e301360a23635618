#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <string>

#include "engine/core/Assets.h"

namespace plat {

// The pictures decoded last, by file and size: the album shows the same photo
// again (opened once more, its thumbnail after the full view) without
// decoding it again. A file is known by its path, length and change time, so
// a picture written over is decoded anew. Safe to use from several threads.
class DecodedPictures {
 public:
  static constexpr size_t kBudgetBytes = size_t(4) << 20;
  explicit DecodedPictures(size_t budgetBytes = kBudgetBytes) : budget_(budgetBytes) {}

  using Decode = std::function<eng::ImageRef(std::string& error)>;
  // The picture at `path` brought down to `maxSide`: kept from before, else
  // `decode`d and kept (a failure is not).
  eng::ImageRef Load(const std::string& path, int maxSide, std::string& error, const Decode& decode);

 private:
  struct Stamp {
    uintmax_t length = 0;
    std::filesystem::file_time_type changed{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    std::string path;
    int maxSide;
    Stamp stamp;
    eng::ImageRef image;
    size_t bytes;
  };
  eng::ImageRef Find(const std::string& path, int maxSide, const Stamp& stamp);
  void Keep(Entry entry);

  std::mutex mutex_;
  std::list<Entry> recent_;  // most recently used first
  size_t bytes_ = 0;
  const size_t budget_;
};

}  // namespace plat
