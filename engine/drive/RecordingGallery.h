#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IGallery.h"
#include "engine/run/MainThreadQueue.h"

namespace eng {

class PlayScriptRecorder;

// The gallery of a recorded session: the player's answer to a file pick goes
// through the recorder (written as `pick-file PATH` or `pick-cancel`) and
// reaches the game through the main-thread queue in the frame the recorder
// gives it, as in a replay. Every answer is recorded, also one for a screen
// that has closed (its handler then drops it), since a replay's gallery waits
// for it just the same. The rest is the wrapped gallery's.
class RecordingGallery : public IGallery {
 public:
  RecordingGallery(IGallery& inner, PlayScriptRecorder& recorder, MainThreadQueue& mainThread)
      : inner_(inner), recorder_(recorder), mainThread_(mainThread) {}

  std::shared_future<SaveOutcome> SaveImage(ImageRef image, const std::string& album, const std::string& fileName,
                                            SaveDone done) override {
    return inner_.SaveImage(std::move(image), album, fileName, std::move(done));
  }
  void PickImage(const std::string& title, const std::string& mime, PickDone done) override;
  bool CanPick() const override { return inner_.CanPick(); }
  void AnswerPick(std::optional<std::string> path) override { inner_.AnswerPick(std::move(path)); }
  ImageRef LoadImage(const std::string& path, int maxSide) override { return inner_.LoadImage(path, maxSide); }
  LoadRequest LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) override {
    return inner_.LoadImagesLater(std::move(paths), maxSide, std::move(done));
  }
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) override {
    return inner_.ListFiles(folder, pattern);
  }

 private:
  IGallery& inner_;
  PlayScriptRecorder& recorder_;
  MainThreadQueue& mainThread_;
};

}  // namespace eng
