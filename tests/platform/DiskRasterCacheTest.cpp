// The disk raster cache stays under its size cap and keeps what was used last.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "platform/sdl/DiskRasterCache.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Noise, so each file is about as large as its pixels.
SDL_Surface* Noise(int seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  uint32_t v = uint32_t(seed) * 2654435761u + 1;
  auto* p = static_cast<uint32_t*>(s->pixels);
  for (int i = 0; i < 64 * 64; ++i) p[i] = v = v * 1664525u + 1013904223u;
  return s;
}

uint64_t FolderBytes(const fs::path& dir) {
  uint64_t n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.file_size();
  return n;
}

TEST(DiskRasterCacheTest, StaysUnderItsCapDroppingTheLeastRecentlyUsed) {
  test::TempDir dir;
  const uint64_t cap = 64 * 1024;  // room for a few 16 KB rasters
  {
    plat::DiskRasterCache cache(dir / "cache", cap);
    for (int i = 0; i < 12; ++i) cache.Store(uint64_t(i), 64, 64, Noise(i));
  }  // the writes finish here
  EXPECT_LE(FolderBytes(dir / "cache"), cap);
  plat::DiskRasterCache again(dir / "cache", cap);
  SDL_Surface* newest = again.Load(11, 64, 64);
  EXPECT_NE(newest, nullptr) << "the last raster written was trimmed";
  SDL_FreeSurface(newest);
  EXPECT_EQ(again.Load(0, 64, 64), nullptr) << "the oldest raster outlived the cap";
}

TEST(DiskRasterCacheTest, AFifoInPlaceOfARasterIsAMissNotAWait) {
  test::TempDir dir;
  { plat::DiskRasterCache(dir / "cache").Store(7, 64, 64, Noise(7)); }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir / "cache")) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  fs::remove(files[0]);
  ASSERT_EQ(::mkfifo(files[0].c_str(), 0644), 0);

  plat::DiskRasterCache cache(dir / "cache");
  auto load = std::async(std::launch::async, [&] { return cache.Load(7, 64, 64); });
  bool waited = load.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
  if (waited) ::close(::open(files[0].c_str(), O_WRONLY | O_NONBLOCK));  // lets the stuck reader go
  EXPECT_FALSE(waited) << "the cache waited on a FIFO for a writer";
  EXPECT_EQ(load.get(), nullptr);
}

}  // namespace
