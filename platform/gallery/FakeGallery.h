#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/run/MainThreadQueue.h"
#include "platform/gallery/FileGallery.h"

namespace plat {

// The gallery of tests: saves are kept in memory (nothing is written) and
// settled at once, saved or failing as the test says; picks wait until the
// test answers them. As on the desktop, outcomes and answers reach the game at
// the next drain of the main-thread queue. Files are read from disk.
class FakeGallery : public FileGallery {
 public:
  struct Saved {
    eng::ImageRef image;
    std::string album, fileName, path;
  };
  explicit FakeGallery(eng::MainThreadQueue& mainThread, std::string picturesDir = "/pictures")
      : mainThread_(mainThread), picturesDir_(std::move(picturesDir)) {}

  std::shared_future<eng::SaveOutcome> SaveImage(eng::ImageRef image, const std::string& album,
                                                 const std::string& fileName, SaveDone done) override;
  void PickImage(const std::string& title, const std::string& mime, PickDone done) override;
  bool CanPick() const override { return canPick_; }
  // Every later save fails for `reason` (empty: they succeed again).
  void FailSavesWith(std::string reason) { failure_ = std::move(reason); }
  void SetCanPick(bool can) { canPick_ = can; }
  // Answers the waiting pick; without one the answer is dropped.
  void AnswerPick(std::optional<std::string> path) override;

  const std::vector<Saved>& saved() const { return saved_; }
  int picksAsked() const { return picksAsked_; }
  const std::string& lastTitle() const { return title_; }
  const std::string& lastMime() const { return mime_; }

 private:
  eng::MainThreadQueue& mainThread_;
  std::string picturesDir_;
  std::vector<Saved> saved_;
  PickDone done_;
  int picksAsked_ = 0;
  bool canPick_ = true;
  std::string failure_;
  std::string title_, mime_;
};

}  // namespace plat
