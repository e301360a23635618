#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/platform/IGallery.h"
#include "engine/run/SerialWorker.h"

namespace plat {

// Encodes and writes saved pictures on one worker thread, in the order they
// were asked for. Each file appears whole (written under a temporary name
// that does not end in ".png", flushed, renamed) or not at all.
class GalleryWriter {
 public:
  // Gets each save's outcome and its console line, on the worker thread;
  // never after the writer has stopped.
  using Finished = std::function<void(const eng::SaveOutcome& outcome, const std::string& line)>;

  GalleryWriter();
  ~GalleryWriter();  // finishes the saves already asked for

  void Save(eng::ImageRef image, std::string path, Finished finished);
  // Blocks until every save asked for so far is written (tests, benchmarks).
  void Flush() { worker_.WaitIdle(); }
  // The end of the game: the saves asked for are written within `limit`, then
  // the writer stops. False when one was still being written: it is left to
  // finish alone and reports nothing.
  bool FinishWithin(std::chrono::milliseconds limit);

 private:
  struct Outbox;  // where outcomes go while the writer lives
  std::shared_ptr<Outbox> outbox_;
  eng::SerialWorker worker_;  // last: finishes the saves already asked for while the rest still lives
};

}  // namespace plat
