#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/gallery/FileGallery.h"

namespace plat {

// The gallery of tests: saves are kept in memory (nothing is written), picks
// wait until the test answers them; files are read from disk as on the desktop.
class FakeGallery : public FileGallery {
 public:
  struct Saved {
    eng::ImageRef image;
    std::string album, fileName, path;
  };
  explicit FakeGallery(std::string picturesDir = "/pictures") : picturesDir_(std::move(picturesDir)) {}

  std::string SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) override;
  void PickImage(const std::string& title, const std::string& mime, std::weak_ptr<const void> requester,
                 PickDone done) override;
  void AnswerPick(std::optional<std::string> path) override { answer_ = std::move(path); answered_ = true; }
  void DeliverResults() override;

  const std::vector<Saved>& saved() const { return saved_; }
  int picksAsked() const { return picksAsked_; }
  const std::string& lastTitle() const { return title_; }
  const std::string& lastMime() const { return mime_; }

 private:
  std::string picturesDir_;
  std::vector<Saved> saved_;
  std::weak_ptr<const void> requester_;
  PickDone done_;
  std::optional<std::string> answer_;
  bool answered_ = false;
  int picksAsked_ = 0;
  std::string title_, mime_;
};

}  // namespace plat
