#include "platform/gallery/FakeGallery.h"

#include <filesystem>
#include <utility>

namespace plat {

std::string FakeGallery::SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) {
  std::string path = (std::filesystem::path(picturesDir_) / album / fileName).string();
  saved_.push_back({std::move(image), album, fileName, path});
  return path;
}

void FakeGallery::PickImage(const std::string& title, const std::string& mime, PickDone done) {
  ++picksAsked_;
  title_ = title;
  mime_ = mime;
  done_ = std::move(done);
}

void FakeGallery::AnswerPick(std::optional<std::string> path) {
  if (!done_) return;
  mainThread_.Post([done = std::exchange(done_, nullptr), path = std::move(path)] { done(path); });
}

}  // namespace plat
