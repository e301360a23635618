#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/SideBySide.h"

struct SDL_Surface;

namespace plat {

class DiskRasterCache;

// A picture's raster as made from its file, or read back from the disk cache.
struct MadeRaster {
  SDL_Surface* raster = nullptr;  // in the source's format (a disk hit: as stored); the taker owns it
  bool fromDisk = false;
  bool vector = false;
  uint64_t hash = 0;  // of the file's bytes
  std::string errorKey, error;  // when there is no raster: the line, said once a key
};

// Where rasters come from. Everything it reads is safe to read from several threads.
struct RasterSource {
  std::string contentDir;
  const DiskRasterCache* disk = nullptr;
  uint32_t format = 0;  // the tiles' pixel format
};

// The picture `path` (relative to the content) at w x h, 0 x 0 for a bitmap at its own size. Any thread.
MadeRaster MakeRaster(const RasterSource& source, const std::string& path, int w, int h);

// The pictures a stretch of frame is about to draw, made side by side on a few
// threads before it draws them: a frame read after a scene switch waits for
// its slowest picture instead of the sum of them all.
class RasterAhead {
 public:
  explicit RasterAhead(RasterSource source);
  ~RasterAhead();
  RasterAhead(const RasterAhead&) = delete;
  RasterAhead& operator=(const RasterAhead&) = delete;

  // False when it was wanted already.
  bool Want(const std::string& path, int w, int h);
  // Starts making what was wanted, the largest first.
  void Start();
  // The raster made ahead (waited for), or made here when it was not wanted.
  MadeRaster Take(const std::string& path, int w, int h);
  // A raster wanted and made, the first to finish, with what it was wanted as;
  // false once all are taken. Failures stay for Take, to be told in the order drawn.
  bool TakeFinished(std::string& path, int& w, int& h, MadeRaster& made);
  // Forgets what was wanted and not taken.
  void Drop();

 private:
  struct Slot;
  RasterSource source_;
  std::vector<std::shared_ptr<Slot>> slots_;
  size_t started_ = 0;  // the slots being made
  eng::SideBySide makers_;
};

}  // namespace plat
