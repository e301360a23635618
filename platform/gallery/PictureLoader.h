#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/IGallery.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/run/SerialWorker.h"
#include "platform/gallery/DecodedPictures.h"

namespace plat {

// Decodes picture files on a few threads of its own, within the shared decode
// budget, and hands each picture to its request's handler on the main thread.
// Files are decoded in the order they were asked for, requests one after the
// other, so what a screen shows first (the first cells) comes first. A
// picture asked for again at the same size is not decoded again. A build
// without threads decodes one picture a piece of its frame loop's work.
class PictureLoader {
 public:
  // `mainThread` must outlive the loader.
  PictureLoader(eng::MainThreadQueue& mainThread, unsigned threads);
  // Abandons what is queued and waits for the decodes under way.
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // See IGallery::LoadImagesLater.
  eng::IGallery::LoadRequest Load(std::vector<std::string> paths, int maxSide, eng::IGallery::Loaded done);
  // Returns once every decode asked for so far has been done or abandoned and its result posted.
  void WaitIdle();

 private:
  struct Batch {
    std::vector<std::string> paths;
    int maxSide;
    eng::IGallery::Loaded done;
  };
  struct Job {
    std::weak_ptr<const void> request;
    std::shared_ptr<const Batch> batch;
    size_t index;
  };
  void Loop();
  void Run(const Job& job);

  eng::MainThreadQueue& mainThread_;
  const unsigned threadCount_;
  DecodedPictures decoded_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  unsigned busy_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;  // started with the first request
#ifdef MAKEOVER_NO_THREADS
  eng::SerialWorker pieces_;  // last: runs what is left, each piece skipped once stopping
#endif
};

}  // namespace plat
