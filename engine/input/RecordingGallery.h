#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IGallery.h"

namespace eng {

class PlayScriptRecorder;

// The gallery of a recorded session: the player's answer to a file pick goes
// through the recorder (written as `pick-file PATH` or `pick-cancel`) and
// reaches the game in the frame the recorder gives it, as in a replay. Every
// answer is recorded, also one for a screen that has closed, since a replay's
// gallery waits for it just the same. The rest is the wrapped gallery's.
class RecordingGallery : public IGallery {
 public:
  RecordingGallery(IGallery& inner, PlayScriptRecorder& recorder) : inner_(inner), recorder_(recorder) {}

  std::string SaveImage(ImageRef image, const std::string& album, const std::string& fileName) override {
    return inner_.SaveImage(std::move(image), album, fileName);
  }
  void PickImage(const std::string& title, const std::string& mime, std::weak_ptr<const void> requester,
                 PickDone done) override;
  void AnswerPick(std::optional<std::string> path) override { inner_.AnswerPick(std::move(path)); }
  ImageRef LoadImage(const std::string& path, int maxSide) override { return inner_.LoadImage(path, maxSide); }
  std::vector<ImageRef> LoadImages(const std::vector<std::string>& paths, int maxSide) override {
    return inner_.LoadImages(paths, maxSide);
  }
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) override {
    return inner_.ListFiles(folder, pattern);
  }
  void DeliverResults() override;

 private:
  struct Due {
    std::weak_ptr<const void> requester;
    PickDone done;
    std::optional<std::string> path;
  };
  IGallery& inner_;
  PlayScriptRecorder& recorder_;
  std::shared_ptr<const void> alwaysAlive_ = std::make_shared<int>(0);  // the inner gallery drops nothing
  std::vector<Due> due_;  // answers whose frame has come
};

}  // namespace eng
