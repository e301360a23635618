#include "platform/sdl/DiskRasterCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFile.h"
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

}  // namespace

// Counted and trimmed on the writer's thread only; failures are handed to the main thread.
struct DiskRasterCache::Folder {
  std::string dir;
  uint64_t cap, stored = 0;  // stored: bytes in the folder, as the writer counts them
  std::mutex mutex;          // guards failures
  std::vector<std::string> failures;

  void Open();
  void Write(const std::string& file, SDL_Surface* raster);
  void Trim();
};

DiskRasterCache::DiskRasterCache(std::string dir, uint64_t capBytes) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    eng::Log::Error("raster cache " + dir_ + ": " + ec.message() + " (rasters are not kept on disk)");
    dir_.clear();
    return;
  }
  folder_ = std::make_shared<Folder>();
  folder_->dir = dir_;
  folder_->cap = capBytes;
  writer_.Post([folder = folder_] { folder->Open(); });
}

DiskRasterCache::~DiskRasterCache() {
  if (!folder_) return;
  if (!writer_.StopWithin(kExitWait))
    eng::Log::Info("raster cache: the disk is slow; the rasters not yet written are made again next time");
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
  // Read as our data files are: a FIFO or a device planted there is never waited on.
  std::string bytes, error;
  if (eng::ReadDataFile(file, MaxRasterFileBytes(w, h), bytes, error) != eng::DataFileRead::Read) return nullptr;
  std::error_code ec;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // recently used: trimmed last
  return DecodeRasterFile(bytes, w, h);  // damaged: a miss, and the fresh raster overwrites it
}

void DiskRasterCache::Store(uint64_t contentHash, int w, int h, SDL_Surface* raster) {
  if (!folder_) {
    SDL_FreeSurface(raster);
    return;
  }
  // Owned by the piece of work, so a write dropped at exit frees it too.
  std::shared_ptr<SDL_Surface> owned(raster, SDL_FreeSurface);
  writer_.Post([folder = folder_, file = FileFor(contentHash, w, h), owned] { folder->Write(file, owned.get()); });
}

void DiskRasterCache::Folder::Open() {
  RemoveOldFormat(dir);
  for (const CachedFile& f : CachedFiles(dir)) stored += f.bytes;
  Trim();
}

// Encoded in memory and replaced whole with every write checked, so a full disk never installs a short file.
void DiskRasterCache::Folder::Write(const std::string& file, SDL_Surface* raster) {
  std::string bytes, error;
  if (!EncodeRasterFile(raster, bytes, error) || !eng::WriteFileAtomically(file, bytes, error)) {
    std::lock_guard lock(mutex);
    failures.push_back("raster cache: cannot write " + file + ": " + error);
    return;
  }
  stored += bytes.size();
  Trim();
}

void DiskRasterCache::Folder::Trim() {
  if (stored <= cap) return;
  // Down to three quarters of the cap, so the next writes do not trim again at once.
  std::vector<CachedFile> files = CachedFiles(dir);
  std::sort(files.begin(), files.end(), [](const CachedFile& a, const CachedFile& b) { return a.used < b.used; });
  stored = 0;
  for (const CachedFile& f : files) stored += f.bytes;
  for (const CachedFile& f : files) {
    if (stored <= cap / 4 * 3) break;
    std::error_code ec;
    if (fs::remove(f.path, ec)) stored -= f.bytes;
  }
}

void DiskRasterCache::ReportFailures() {
  if (!folder_) return;
  std::vector<std::string> lines;
  {
    std::lock_guard lock(folder_->mutex);
    lines.swap(folder_->failures);
  }
  for (auto& l : lines) eng::Log::Error(l);
}

}  // namespace plat
