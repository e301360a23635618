#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Assets.h"

namespace plat {

// Encodes and writes saved pictures on one worker thread, in the order they
// were asked for. Each file appears whole (written under a temporary name
// that does not end in ".png", flushed, renamed) or not at all.
class GalleryWriter {
 public:
  // Gets each finished save's console line, on the worker thread.
  using Report = std::function<void(std::string line)>;
  explicit GalleryWriter(Report report);
  ~GalleryWriter();  // finishes the saves already asked for
  GalleryWriter(const GalleryWriter&) = delete;
  GalleryWriter& operator=(const GalleryWriter&) = delete;

  void Save(eng::ImageRef image, std::string path);
  // Blocks until every save asked for so far is written (tests, benchmarks).
  void Flush();

 private:
  struct Job {
    eng::ImageRef image;
    std::string path;
  };
  void Work();
  static std::string Write(const Job& job);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  Report report_;
  std::deque<Job> jobs_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;
};

}  // namespace plat
