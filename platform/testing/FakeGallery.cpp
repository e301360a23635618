/*
 * Plays the gallery from memory: saves are noted and settled at once, while picks and loads wait
 * for the test. Callbacks go through the main-thread queue, so none runs inside the call that
 * caused it.
 */
#include "platform/testing/FakeGallery.h"

#include <filesystem>
#include <utility>

namespace plat {

std::shared_future<eng::SaveOutcome> FakeGallery::SaveImage(eng::ImageRef image, const std::string& album,
                                                            const std::string& fileName, SaveDone done) {
  // The path is joined but never created, and is filled in even when the save is set to fail.
  eng::SaveOutcome outcome{(std::filesystem::path(picturesDir_) / album / fileName).string(), failure_};
  saved_.push_back({std::move(image), album, fileName, outcome.path});
  std::promise<eng::SaveOutcome> settled;
  settled.set_value(outcome);
  // The returned future is ready already; only the callback waits for the queue.
  if (done) mainThread_.Post([done = std::move(done), outcome] { done(outcome); });
  return settled.get_future().share();
}

void FakeGallery::PickImage(const std::string& title, const std::string& mime, PickDone done) {
  ++picksAsked_;
  title_ = title;
  mime_ = mime;
  done_ = std::move(done);
}

eng::IGallery::LoadRequest FakeGallery::LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) {
  auto request = std::make_shared<int>(0);
  // The caller gets the only lasting owner and the load keeps a weak pointer, so dropping the
  // request shows as abandoned.
  loads_.push_back({std::move(paths), maxSide, std::move(done), request});
  return request;
}

bool FakeGallery::FinishLoad(size_t k) {
  if (k >= loads_.size()) return false;
  Load load = std::move(loads_[k]);
  // Later loads move up: after finishing 0, the former 1 is the new 0.
  loads_.erase(loads_.begin() + ptrdiff_t(k));
  for (size_t i = 0; i < load.paths.size(); ++i)
    mainThread_.Post([done = load.done, i, image = LoadImage(load.paths[i], load.maxSide)] { done(i, image); });
  return true;
}

void FakeGallery::AnswerPick(std::optional<std::string> path) {
  if (!done_) return;
  mainThread_.Post([done = std::exchange(done_, nullptr), path = std::move(path)] { done(path); });
}

void FakeGallery::AnswerNoChooser() {
  if (!done_) return;
  mainThread_.Post([done = std::exchange(done_, nullptr)] { done(eng::IGallery::PickAnswer::NoChooser()); });
}

}  // namespace plat
