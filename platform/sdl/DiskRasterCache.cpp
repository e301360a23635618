#include "platform/sdl/DiskRasterCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "platform/sdl/RasterFile.h"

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

namespace {
constexpr const char* kExtension = ".raster";

struct CachedFile {
  fs::path path;
  fs::file_time_type used;
  uint64_t bytes;
};

std::vector<CachedFile> CachedFiles(const std::string& dir) {
  std::vector<CachedFile> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code e1, e2;
    if (it->path().extension() != kExtension || !it->is_regular_file(e1)) continue;
    uint64_t bytes = it->file_size(e1);
    auto used = it->last_write_time(e2);
    if (!e1 && !e2) files.push_back({it->path(), used, bytes});
  }
  return files;
}

// A raster of the earlier PNG format: "<16 hex digits>_<w>x<h>.png".
bool IsOldRaster(const fs::path& p) {
  std::string name = p.filename().string();
  if (p.extension() != ".png" || name.size() < 22 || name[16] != '_' || name.find('x', 17) == std::string::npos)
    return false;
  auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  return std::all_of(name.begin(), name.begin() + 16, hex);
}

// Removes the regular files of `dir` that `ours` recognises.
void RemoveFiles(const std::string& dir, bool (*ours)(const fs::path&)) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code e;
    if (ours(it->path()) && it->is_regular_file(e)) fs::remove(it->path(), e);
  }
}

bool IsRaster(const fs::path& p) { return p.extension() == kExtension || IsOldRaster(p); }

// Old-format rasters are never read again, and the cap does not count them: they go.
void RemoveOldFormat(const std::string& dir) { RemoveFiles(dir, IsOldRaster); }

// One read into a buffer of the file's size: rasters run to megabytes.
bool ReadWhole(const std::string& file, std::string& bytes) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return false;
  bool ok = std::fseek(in, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(in) : -1;
  ok = size > 0 && std::fseek(in, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(size_t(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
  }
  std::fclose(in);
  return ok;
}
}  // namespace

DiskRasterCache::DiskRasterCache(std::string dir, uint64_t capBytes) : cap_(capBytes), dir_(std::move(dir)) {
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

void DiskRasterCache::Retire(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return;
  RemoveFiles(dir, IsRaster);
  fs::remove(dir, ec);  // only when empty
}

std::string DiskRasterCache::FileFor(uint64_t contentHash, int w, int h) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx_%dx%d%s", static_cast<unsigned long long>(contentHash), w, h,
                kExtension);
  return (fs::path(dir_) / name).string();
}

SDL_Surface* DiskRasterCache::Load(uint64_t contentHash, int w, int h) const {
  if (dir_.empty()) return nullptr;
  std::string file = FileFor(contentHash, w, h);
  std::error_code ec;
  if (!fs::exists(file, ec)) return nullptr;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // recently used: trimmed last
  std::string bytes;
  if (!ReadWhole(file, bytes)) return nullptr;
  return DecodeRasterFile(bytes, w, h);  // damaged: a miss, and the fresh raster overwrites it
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
  RemoveOldFormat(dir_);
  for (const CachedFile& f : CachedFiles(dir_)) stored_ += f.bytes;
  Trim();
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

// Encoded in memory and replaced whole with every write checked, so a full disk never installs a short file.
void DiskRasterCache::Write(const Job& job) {
  std::string bytes, error;
  if (!EncodeRasterFile(job.raster, bytes, error) || !eng::WriteFileAtomically(job.file, bytes, error)) {
    std::lock_guard lock(mutex_);
    failures_.push_back("raster cache: cannot write " + job.file + ": " + error);
    return;
  }
  stored_ += bytes.size();
  Trim();
}

void DiskRasterCache::Trim() {
  if (stored_ <= cap_) return;
  // Down to three quarters of the cap, so the next writes do not trim again at once.
  std::vector<CachedFile> files = CachedFiles(dir_);
  std::sort(files.begin(), files.end(), [](const CachedFile& a, const CachedFile& b) { return a.used < b.used; });
  stored_ = 0;
  for (const CachedFile& f : files) stored_ += f.bytes;
  for (const CachedFile& f : files) {
    if (stored_ <= cap_ / 4 * 3) break;
    std::error_code ec;
    if (fs::remove(f.path, ec)) stored_ -= f.bytes;
  }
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
