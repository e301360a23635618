/*
 * Stores a noise raster while the process may write files of at most 4096 bytes, and expects the
 * cache folder to stay empty, the failure to be logged and a later load to miss.
 */
#include "platform/sdl/DiskRasterCache.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/io/Log.h"
#include "tests/support/TestWorld.h"

namespace {

SDL_Surface* NoiseOfSide(int side) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  // Noise hardly compresses: a side of 128 makes 128 * 128 * 4 = 65536 bytes, far past the limit
  // in whatever form it is written.
  std::mt19937 random(7);
  auto* p = static_cast<Uint8*>(s->pixels);
  for (int i = 0; i < s->pitch * side; ++i) p[i] = static_cast<Uint8>(random());
  return s;
}

// Files grow only so far, as on a disk that fills up mid-write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error the cache can handle.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit l = previous_;
    // Lowering the soft limit alone lets the destructor raise it again without privileges.
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST(DiskRasterCacheTest, AFullDiskNeverInstallsAShortFile) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  test::TempDir dir;
  {
    // Declared before the cache so that it is destroyed after it, and the limit still holds while
    // the last write runs.
    FileSizeLimit limit(4096);
    plat::DiskRasterCache cache(dir.str());
    cache.Store(42, 128, 128, NoiseOfSide(128));
  }  // the writer finishes before the cache goes
  EXPECT_TRUE(std::filesystem::is_empty(dir.str())) << "neither a short raster nor a temporary file is left";
  EXPECT_TRUE(eng::Log::Contains("raster cache: cannot write"));
  plat::DiskRasterCache again(dir.str());
  EXPECT_EQ(again.Load(42, 128, 128), nullptr);
}

}  // namespace
