#include "platform/gallery/FakeGallery.h"

#include <filesystem>
#include <utility>

namespace plat {

std::string FakeGallery::SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) {
  std::string path = (std::filesystem::path(picturesDir_) / album / fileName).string();
  saved_.push_back({std::move(image), album, fileName, path});
  return path;
}

void FakeGallery::PickImage(const std::string& title, const std::string& mime, std::weak_ptr<const void> requester,
                            PickDone done) {
  ++picksAsked_;
  title_ = title;
  mime_ = mime;
  requester_ = std::move(requester);
  done_ = std::move(done);
}

// Like the desktop: an answer reaches the picker on the main thread, and only while it lives.
void FakeGallery::DeliverResults() {
  if (!answered_ || !done_) return;
  answered_ = false;
  PickDone done = std::exchange(done_, nullptr);
  if (!requester_.expired()) done(answer_);
}

}  // namespace plat
