/*
 * Spreads the decoding of picture lists over worker threads and sends each result back through the
 * main thread's queue. Load puts one job per path into a shared queue, Loop takes them from the
 * front, and Run decodes and posts. The mutex guards the queue, the busy count and the stop flag,
 * and is not held while a picture is decoded. Without threads, the same Run is called from pieces
 * of a serial worker.
 */
#include "platform/gallery/PictureLoader.h"

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"

namespace plat {

// At least one thread, or queued jobs would never be taken.
PictureLoader::PictureLoader(eng::MainThreadQueue& mainThread, unsigned threads)
    : mainThread_(mainThread), threadCount_(std::max(1u, threads)) {}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker between testing its condition and falling asleep cannot miss
    // it.
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

eng::IGallery::LoadRequest PictureLoader::Load(std::vector<std::string> paths, int maxSide,
                                              eng::IGallery::Loaded done) {
  // Only the pointer's lifetime matters, not the number: jobs hold it weakly, so once the caller
  // drops it, those not yet started are skipped.
  auto request = std::make_shared<int>(0);
  auto batch = std::make_shared<const Batch>(Batch{std::move(paths), maxSide, std::move(done)});
#ifdef MAKEOVER_NO_THREADS
  for (size_t i = 0; i < batch->paths.size(); ++i)
    pieces_.Post([this, job = Job{request, batch, i}] {
      if (!stop_) Run(job);
    });
#else
  {
    // Threads started here wait for this lock, so they first see the queue with the whole list in
    // it.
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < batch->paths.size(); ++i) queue_.push_back({request, batch, i});
    while (threads_.size() < threadCount_) threads_.emplace_back([this] { Loop(); });
  }
  wake_.notify_all();
#endif
  return request;
}

void PictureLoader::WaitIdle() {
#ifdef MAKEOVER_NO_THREADS
  pieces_.WaitIdle();
#endif
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
}

void PictureLoader::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Counted before the lock is released: otherwise WaitIdle could see an empty queue and no work
    // while this job is still to run.
    ++busy_;
    lock.unlock();
    Run(job);
    lock.lock();
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

void PictureLoader::Run(const Job& job) {
  if (job.request.expired()) return;  // the screen that asked has moved on
  std::string error;
  const std::string& path = job.batch->paths[job.index];
  const int maxSide = job.batch->maxSide;
  eng::ImageRef image =
      decoded_.Load(path, maxSide, error, [&](std::string& e) { return LoadPicture(path, maxSide, e); });
  // The closure holds the batch and not the loader, so it touches no member when it runs later. A
  // failed picture is reported too, as a null image at its index.
  mainThread_.Post([batch = job.batch, index = job.index, image = std::move(image), error = std::move(error)] {
    if (!image) eng::Log::Warn("Gallery: " + error);
    batch->done(index, image);
  });
}

}  // namespace plat
