#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/run/SerialWorker.h"

struct SDL_Surface;

namespace plat {

// 64-bit FNV-1a: identifies a picture file by its content, so an edited file misses the cache.
uint64_t HashBytes(const std::string& bytes);

// Rasters kept as files of their own format (RasterFile.h) keyed by the
// picture's content and the raster size, so a second start or a scene switch
// skips rasterising. Files are written on a worker of their own, off the frame,
// and renamed into place, so a crash never leaves a half-written raster; a
// damaged file fails its checksum and reads as a miss. The folder is held
// under a size cap: past it, the rasters read or written longest ago are
// deleted.
class DiskRasterCache {
 public:
  static constexpr uint64_t kDefaultCapBytes = uint64_t(256) << 20;
  // `dir` empty: no disk cache.
  explicit DiskRasterCache(std::string dir, uint64_t capBytes = kDefaultCapBytes);
  // Finishes the pending writes, waiting at most kExitWait: what is not
  // written by then is only rasterised again next time.
  ~DiskRasterCache();
  static constexpr std::chrono::milliseconds kExitWait{2000};
  DiskRasterCache(const DiskRasterCache&) = delete;
  DiskRasterCache& operator=(const DiskRasterCache&) = delete;

  // The stored raster, or nullptr when there is none (or it is unreadable).
  SDL_Surface* Load(uint64_t contentHash, int w, int h) const;
  // Whether rasters are kept on disk at all.
  bool on() const { return folder_ != nullptr; }
  // Takes ownership of the surface.
  void Store(uint64_t contentHash, int w, int h, SDL_Surface* raster);
  // Logs the writer's failures on the calling thread (the console is not thread-safe).
  void ReportFailures();
  // Empties a cache folder no longer used of our rasters, and removes it when
  // nothing else is left there (what someone else put there stays).
  static void Retire(const std::string& dir);

 private:
  struct Folder;  // what the writes touch, shared with the worker's thread
  std::string FileFor(uint64_t contentHash, int w, int h) const;

  std::string dir_;
  std::shared_ptr<Folder> folder_;
  eng::SerialWorker writer_;
};

}  // namespace plat
