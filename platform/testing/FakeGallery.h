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
  // Answers the waiting pick as a desktop with no chooser to show would.
  void AnswerNoChooser();
  // Loads wait until the test finishes them, in whatever order it likes.
  LoadRequest LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) override;
  // Reads the files of the `k`th load still waiting (in the order asked) and
  // posts its pictures, as the desktop's workers do; false when there is none.
  bool FinishLoad(size_t k = 0);
  void FinishLoads() {
    while (FinishLoad()) {}
  }
  size_t loadsWaiting() const { return loads_.size(); }
  // Whether the `k`th load still waiting was given up by the one who asked.
  bool loadAbandoned(size_t k) const { return loads_.at(k).request.expired(); }

  const std::vector<Saved>& saved() const { return saved_; }
  int picksAsked() const { return picksAsked_; }
  const std::string& lastTitle() const { return title_; }
  const std::string& lastMime() const { return mime_; }

 private:
  eng::MainThreadQueue& mainThread_;
  std::string picturesDir_;
  std::vector<Saved> saved_;
  PickDone done_;
  struct Load {
    std::vector<std::string> paths;
    int maxSide;
    Loaded done;
    std::weak_ptr<const void> request;
  };
  std::vector<Load> loads_;
  int picksAsked_ = 0;
  bool canPick_ = true;
  std::string failure_;
  std::string title_, mime_;
};

}  // namespace plat
