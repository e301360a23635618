/*
 * Records saves, picks and loads in memory and lets the test decide when a pick or load is
 * answered; the answers go through the main-thread queue.
 */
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

eng::IGallery::LoadRequest FakeGallery::LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) {
  auto request = std::make_shared<int>(0);
  loads_.push_back({std::move(paths), maxSide, std::move(done), request});
  return request;
}

// Later loads move down one place: after FinishLoad(0), the load that was number 1 is number 0.
bool FakeGallery::FinishLoad(size_t k) {
  if (k >= loads_.size()) return false;
  Load load = std::move(loads_[k]);
  loads_.erase(loads_.begin() + ptrdiff_t(k));
  for (size_t i = 0; i < load.paths.size(); ++i)
    mainThread_.Post([done = load.done, i, image = LoadImage(load.paths[i], load.maxSide)] { done(i, image); });
  return true;
}

void FakeGallery::AnswerPick(std::optional<std::string> path) {
  if (!done_) return;
  // The exchange empties done_, so a second answer to the same pick is dropped.
  mainThread_.Post([done = std::exchange(done_, nullptr), path = std::move(path)] { done(path); });
}

}  // namespace plat
