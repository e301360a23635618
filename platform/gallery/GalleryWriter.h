#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Assets.h"

namespace plat {

// Encodes and writes saved pictures on one worker thread, in the order they
// were asked for. Each file appears whole (written under a temporary name
// that does not end in ".png", flushed, renamed) or not at all.
class GalleryWriter {
 public:
  GalleryWriter();
  ~GalleryWriter();  // finishes the saves already asked for
  GalleryWriter(const GalleryWriter&) = delete;
  GalleryWriter& operator=(const GalleryWriter&) = delete;

  void Save(eng::ImageRef image, std::string path);
  // Console lines of the saves finished since the last call (main thread).
  std::vector<std::string> TakeReports();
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
  std::deque<Job> jobs_;
  std::vector<std::string> reports_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;
};

}  // namespace plat
