#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace plat {

// The memory that picture decodes may hold at once, shared by every thread
// that decodes. A decode states what it will hold before it allocates, and
// waits while others hold the rest; one that would need more than the whole
// budget on its own is refused, so the peak stays bounded whatever the files.
class DecodeBudget {
 public:
  explicit DecodeBudget(size_t bytes) : total_(bytes) {}

  // What one decode holds; given back when it goes.
  class Share {
   public:
    Share() = default;
    Share(Share&& o) noexcept : budget_(o.budget_), bytes_(o.bytes_) { o.budget_ = nullptr; }
    Share& operator=(Share&& o) noexcept;
    ~Share();
    explicit operator bool() const { return budget_ != nullptr; }

   private:
    friend class DecodeBudget;
    Share(DecodeBudget* budget, size_t bytes) : budget_(budget), bytes_(bytes) {}
    DecodeBudget* budget_ = nullptr;
    size_t bytes_ = 0;
  };

  // Waits until `bytes` are free; an empty share when they never can be.
  Share Take(size_t bytes);
  size_t total() const { return total_; }
  size_t inUse();

 private:
  void Give(size_t bytes);
  const size_t total_;
  std::mutex mutex_;
  std::condition_variable freed_;
  size_t used_ = 0;
};

// The budget of the gallery's decodes (album cells, the photo shown alone, picks, downloads).
DecodeBudget& PictureDecodeBudget();

}  // namespace plat
