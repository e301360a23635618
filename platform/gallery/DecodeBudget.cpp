#include "platform/gallery/DecodeBudget.h"

#include <utility>

namespace plat {

DecodeBudget::Share& DecodeBudget::Share::operator=(Share&& o) noexcept {
  if (this != &o) {
    if (budget_) budget_->Give(bytes_);
    budget_ = std::exchange(o.budget_, nullptr);
    bytes_ = o.bytes_;
  }
  return *this;
}

DecodeBudget::Share::~Share() {
  if (budget_) budget_->Give(bytes_);
}

DecodeBudget::Share DecodeBudget::Take(size_t bytes) {
  if (bytes > total_) return {};
  std::unique_lock lock(mutex_);
  freed_.wait(lock, [&] { return used_ + bytes <= total_; });
  used_ += bytes;
  return {this, bytes};
}

size_t DecodeBudget::inUse() {
  std::lock_guard lock(mutex_);
  return used_;
}

void DecodeBudget::Give(size_t bytes) {
  {
    std::lock_guard lock(mutex_);
    used_ -= bytes;
  }
  freed_.notify_all();
}

DecodeBudget& PictureDecodeBudget() {
  // About a third of the game's whole allowance: eight PNG or baseline JPEG
  // cells of any size decode side by side in far less; only a progressive JPEG
  // of more than about 30 million pixels (its coefficients) is refused.
  static DecodeBudget budget(size_t(96) << 20);
  return budget;
}

}  // namespace plat
