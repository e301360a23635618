#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/run/SerialWorker.h"

namespace plat {

// Encodes and writes saved pictures on one worker thread, in the order they
// were asked for. Each file appears whole (written under a temporary name
// that does not end in ".png", flushed, renamed) or not at all.
class GalleryWriter {
 public:
  // Gets each finished save's console line, on the worker thread; `failed` when nothing was saved.
  using Report = std::function<void(std::string line, bool failed)>;
  explicit GalleryWriter(Report report) : report_(std::move(report)) {}

  void Save(eng::ImageRef image, std::string path);
  // Blocks until every save asked for so far is written (tests, benchmarks).
  void Flush() { worker_.WaitIdle(); }

 private:
  static std::string Write(const eng::ImageRef& image, const std::string& path, bool& failed);

  Report report_;
  eng::SerialWorker worker_;  // last: finishes the saves already asked for while the rest still lives
};

}  // namespace plat
