#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A body as it arrives, in blocks of equal size: a body cut off at its cap
// has never held more than the cap, and growing it never copies what came.
class BodyBuffer {
 public:
  static constexpr size_t kBlock = 64 << 10;

  explicit BodyBuffer(size_t cap) : cap_(cap) {}
  // False, keeping nothing of `data`, when the body would pass the cap.
  bool Append(const char* data, size_t n) {
    if (size_ + n > cap_) return false;
    while (n > 0) {
      size_t used = size_ % kBlock;
      if (used == 0) blocks_.push_back(std::make_unique<char[]>(kBlock));
      size_t take = std::min(n, kBlock - used);
      std::copy(data, data + take, blocks_.back().get() + used);
      data += take;
      n -= take;
      size_ += take;
    }
    return true;
  }
  size_t size() const { return size_; }
  // The whole body in one piece; the blocks go as they are copied.
  std::string Take() {
    std::string out;
    out.reserve(size_);
    for (size_t i = 0; i < blocks_.size(); ++i) {
      out.append(blocks_[i].get(), std::min(kBlock, size_ - i * kBlock));
      blocks_[i].reset();
    }
    blocks_.clear();
    size_ = 0;
    return out;
  }

 private:
  size_t cap_;
  size_t size_ = 0;
  std::vector<std::unique_ptr<char[]>> blocks_;
};

}  // namespace plat
