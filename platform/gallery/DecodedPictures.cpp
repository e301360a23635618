/*
 * Keeps recently decoded pictures in a list bounded by their pixel bytes. Load stamps the file and
 * asks Find; on a miss it runs the decoder and hands the result to Keep.
 */
#include "platform/gallery/DecodedPictures.h"

namespace plat {

eng::ImageRef DecodedPictures::Load(const std::string& path, int maxSide, std::string& error, const Decode& decode) {
  std::error_code e1, e2;
  // Stamped before decoding: a file rewritten meanwhile is kept under its old stamp, so the next
  // Load decodes it again.
  Stamp stamp{std::filesystem::file_size(path, e1), std::filesystem::last_write_time(path, e2)};
  const bool known = !e1 && !e2;  // a file that cannot be told apart from a later one is never kept
  if (known)
    if (eng::ImageRef kept = Find(path, maxSide, stamp)) return kept;
  // The mutex is not held here, so a slow decode does not block other threads' lookups.
  eng::ImageRef image = decode(error);
  if (image && known) Keep({path, maxSide, stamp, image, image->pixels.size()});
  return image;
}

eng::ImageRef DecodedPictures::Find(const std::string& path, int maxSide, const Stamp& stamp) {
  std::lock_guard lock(mutex_);
  for (auto it = recent_.begin(); it != recent_.end(); ++it)
    if (it->maxSide == maxSide && it->path == path) {
      if (!(it->stamp == stamp)) {
        bytes_ -= it->bytes;
        recent_.erase(it);
        return nullptr;
      }
      recent_.splice(recent_.begin(), recent_, it);
      return it->image;
    }
  return nullptr;
}

void DecodedPictures::Keep(Entry entry) {
  // Without this check an oversized picture would push out every other entry, then itself.
  if (entry.bytes > budget_) return;
  std::lock_guard lock(mutex_);
  bytes_ += entry.bytes;
  recent_.push_front(std::move(entry));
  while (bytes_ > budget_) {
    bytes_ -= recent_.back().bytes;
    recent_.pop_back();
  }
}

}  // namespace plat
