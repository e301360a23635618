#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/gallery/FileChooser.h"
#include "platform/gallery/FileGallery.h"
#include "platform/gallery/GalleryWriter.h"

namespace plat {

struct DesktopGalleryOptions {
  std::string picturesDir;     // albums are folders in it
  bool systemChooser = true;   // false (headless runs): picks wait for a scripted answer
};

// The desktop's gallery: albums are folders of the pictures folder, saves are
// written by a worker, picks go to the system file chooser.
class DesktopGallery : public FileGallery {
 public:
  explicit DesktopGallery(DesktopGalleryOptions options);

  std::string SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) override;
  void PickImage(const std::string& title, const std::string& mime, std::weak_ptr<const void> requester,
                 PickDone done) override;
  void AnswerPick(std::optional<std::string> path) override;
  void DeliverResults() override;

  void FlushSaves() { writer_.Flush(); }

 private:
  using Answer = std::optional<std::string>;
  struct Pick {
    std::weak_ptr<const void> requester;
    PickDone done;
  };
  void Finish(Answer answer, std::string note);  // any thread

  DesktopGalleryOptions options_;
  std::optional<Pick> pick_;                // the one waiting for its answer (main thread)
  std::deque<Answer> scripted_;             // answers for picks not yet asked for
  std::mutex mutex_;                        // guards the two below
  std::optional<Answer> answer_;            // arrived, to be delivered on the main thread
  std::vector<std::string> notes_;
  FileChooser chooser_;
  GalleryWriter writer_;  // last: finishes its saves before the rest goes
};

}  // namespace plat
