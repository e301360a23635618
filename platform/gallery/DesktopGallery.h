#pragma once
#include <deque>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/MainThreadQueue.h"
#include "platform/gallery/FileChooser.h"
#include "platform/gallery/FileGallery.h"
#include "platform/gallery/GalleryWriter.h"
#include "platform/gallery/PictureLoader.h"

namespace plat {

struct DesktopGalleryOptions {
  std::string picturesDir;     // albums are folders in it
  bool systemChooser = true;   // false (headless runs): picks wait for a scripted answer
  // Scripted runs: the pictures asked for are decoded (side by side) before the
  // request returns, so they arrive at the next frame, the same one every run.
  bool loadsWithinTheFrame = false;
};

// The desktop's gallery: albums are folders of the pictures folder, saves are
// written by a worker, picks go to the system file chooser. Answers and save
// reports are posted to `mainThread`, which must outlive the gallery.
class DesktopGallery : public FileGallery {
 public:
  DesktopGallery(DesktopGalleryOptions options, eng::MainThreadQueue& mainThread);

  std::shared_future<eng::SaveOutcome> SaveImage(eng::ImageRef image, const std::string& album,
                                                 const std::string& fileName, SaveDone done) override;
  void PickImage(const std::string& title, const std::string& mime, PickDone done) override;
  bool CanPick() const override;
  void AnswerPick(std::optional<std::string> path) override;
  LoadRequest LoadImagesLater(std::vector<std::string> paths, int maxSide, Loaded done) override;
  // Waits for the saves already asked for, so an album opened right after a
  // capture lists the new picture even when the disk is slow.
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) override;

  void FlushSaves() { writer_.Flush(); }
  // The end of the game: see GalleryWriter::FinishWithin. The outcomes are then
  // in the main-thread queue, for its last drain.
  bool FinishSaves(std::chrono::milliseconds limit) { return writer_.FinishWithin(limit); }
  void FlushLoads() { loader_.WaitIdle(); }

 private:
  // `path`, or the first of path_2, path_3, ... (after it in name order) that is neither on disk nor given to an earlier save.
  std::string FreePath(const std::string& path);
  using Answer = std::optional<std::string>;
  bool PickOpen() const { return waiting_ || chooser_.open(); }
  // The pick's handler gets the answer at the next drain of the main-thread queue.
  void Deliver(PickDone done, Answer answer);

  DesktopGalleryOptions options_;
  eng::MainThreadQueue& mainThread_;
  // The pick waiting for a scripted answer (no system chooser); main thread only.
  PickDone waiting_;
  std::deque<Answer> scripted_;  // answers for picks not yet asked for
  FileChooser chooser_;
  std::set<std::string> given_;  // paths handed to saves this run
  PictureLoader loader_;
  GalleryWriter writer_;  // last: finishes its saves before the rest goes
};

}  // namespace plat
