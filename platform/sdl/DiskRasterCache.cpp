#include "platform/sdl/DiskRasterCache.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/io/Log.h"

namespace fs = std::filesystem;

namespace plat {

uint64_t HashBytes(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

DiskRasterCache::DiskRasterCache(std::string dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    eng::Log::Error("raster cache " + dir_ + ": " + ec.message() + " (rasters are not kept on disk)");
    dir_.clear();
    return;
  }
  writer_ = std::thread([this] { WriteLoop(); });
}

DiskRasterCache::~DiskRasterCache() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
  ReportFailures();
}

std::string DiskRasterCache::FileFor(uint64_t contentHash, int w, int h) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx_%dx%d.png", static_cast<unsigned long long>(contentHash), w, h);
  return (fs::path(dir_) / name).string();
}

SDL_Surface* DiskRasterCache::Load(uint64_t contentHash, int w, int h) const {
  if (dir_.empty()) return nullptr;
  std::string file = FileFor(contentHash, w, h);
  std::error_code ec;
  if (!fs::exists(file, ec)) return nullptr;
  return IMG_Load(file.c_str());  // unreadable: a miss, and the fresh raster overwrites it
}

void DiskRasterCache::Store(uint64_t contentHash, int w, int h, SDL_Surface* raster) {
  if (dir_.empty()) {
    SDL_FreeSurface(raster);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({FileFor(contentHash, w, h), raster});
  }
  wake_.notify_one();
}

void DiskRasterCache::WriteLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = jobs_.front();
      jobs_.pop_front();
    }
    Write(job);
    SDL_FreeSurface(job.raster);
  }
}

void DiskRasterCache::Write(const Job& job) {
  std::string tmp = job.file + ".tmp";
  std::string failure;
  std::error_code ec;
  if (IMG_SavePNG(job.raster, tmp.c_str()) != 0)
    failure = "raster cache: cannot write " + tmp + ": " + IMG_GetError();
  else if (fs::rename(tmp, job.file, ec); ec)
    failure = "raster cache: cannot rename " + tmp + ": " + ec.message();
  if (failure.empty()) return;
  std::lock_guard lock(mutex_);
  failures_.push_back(failure);
}

void DiskRasterCache::ReportFailures() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(failures_);
  }
  for (auto& l : lines) eng::Log::Error(l);
}

}  // namespace plat
