#include "platform/gallery/GalleryWriter.h"

#include <filesystem>
#include <utility>

#include "engine/io/ImageCodec.h"

namespace plat {

namespace {
// Bands of the frame deflated side by side at the fastest level: several times
// faster than libpng's defaults on a drawn frame, for a file a sixth larger.
constexpr eng::PngOptions kFastPng{.strips = 4};
}  // namespace

GalleryWriter::GalleryWriter(Report report) : report_(std::move(report)), worker_([this] { Work(); }) {}

GalleryWriter::~GalleryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void GalleryWriter::Save(eng::ImageRef image, std::string path) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(image), std::move(path)});
  }
  wake_.notify_one();
}

void GalleryWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void GalleryWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and every save is written
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    report_(Write(job));
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

std::string GalleryWriter::Write(const Job& job) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(job.path).parent_path(), ec);
  std::string error;
  if (!job.image) error = "no picture";
  else if (!ec) eng::WritePng(*job.image, job.path, error, kFastPng);
  else error = "cannot make the album folder: " + ec.message();
  return error.empty() ? "Gallery: saved " + job.path : "Gallery: the picture was not saved (" + job.path + "): " + error;
}

}  // namespace plat
