// The disk cache's raster files: pixels come back exactly, and a file that is
// damaged in any way reads as a miss, on its own and through the cache.
#include "platform/sdl/RasterFile.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/sdl/DiskRasterCache.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// A layer as the figure art makes them: clear margins, a shape with soft edges, opaque middle.
SDL_Surface* Layer(int w, int h, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_FillRect(s, nullptr, 0);
  // At 64 by 48 this draws rows 12 to 35 and columns 12 to 50. Everything outside keeps the zero
  // fill and forms the long clear runs.
  for (int y = h / 4; y < h * 3 / 4; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
    // The product wraps modulo 2^32 and then takes the row in its low bits, so neighbouring pixels
    // differ and the middle offers hardly any runs. Every seventh column also has its top bit
    // flipped by the added 0x80000000.
    for (int x = w / 5; x < w * 4 / 5; ++x) row[x] = 0x80000000u * (x % 7 == 0) + uint32_t(x * 2654435761u ^ y);
  }
  return s;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  // Sizes are settled before any memory is read, and formats too, since equal bytes in different
  // formats are different colours.
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  // Only the w * 4 bytes of pixels in a row count; any padding up to the pitch is left out of the
  // comparison.
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch,
                    size_t(a->w) * 4) != 0)
      return false;
  return true;
}

std::string Encoded(SDL_Surface* s) {
  std::string bytes, error;
  // A function that returns a value cannot use the ASSERT macros, so a failed encode is recorded
  // here and the caller goes on with whatever bytes there are.
  EXPECT_TRUE(plat::EncodeRasterFile(s, bytes, error)) << error;
  return bytes;
}

// A flat see-through colour with a few odd pixels and short repeats in it.
SDL_Surface* Flat(int w, int h, uint32_t format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_FillRect(s, nullptr, 0xB03A2B3Fu);
  auto* p = static_cast<uint32_t*>(s->pixels);
  // The surface is indexed as one array of w * h pixels, which works because 32-bit rows need no
  // padding. At 301 by 203 the odd pixels fall at 0, 97, 194 and so on up to 3783, within the
  // first 13 rows, and cycle through three values.
  for (int i = 0; i < 40; ++i) p[i * 97 % (w * h)] = 0x01020304u * uint32_t(i % 3 + 1);
  return s;
}

TEST(RasterFileTest, PixelsComeBackExactlyInTheirOwnFormatAndRunsShrinkTheFile) {
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32})
    for (SDL_Surface* s : {Layer(301, 203, format), Flat(301, 203, format)}) {  // odd sizes: runs cross rows
      std::string bytes = Encoded(s);
      // The bound is 183309 of 244412 raw bytes. The layer draws only 102 rows of 180 pixels,
      // 73440 bytes, so an encoder that shortens the clear runs has ample room, while one that
      // stores pixels as they are fails.
      EXPECT_LT(bytes.size(), size_t(301 * 203 * 4) * 3 / 4);
      SDL_Surface* back = plat::DecodeRasterFile(bytes, 301, 203);
      ASSERT_NE(back, nullptr);
      EXPECT_TRUE(SamePixels(s, back));
      SDL_FreeSurface(back);
      SDL_FreeSurface(s);
    }
}

TEST(RasterFileTest, ADamagedFileIsRefused) {
  SDL_Surface* s = Layer(64, 48);
  const std::string good = Encoded(s);
  SDL_FreeSurface(s);
  // Each case carries the size to ask for as well as the damage, so the last one can leave the
  // bytes whole and be refused only for wanting 49 rows where the file has 48.
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    int w, h;
  } cases[] = {
      {"a flipped pixel bit", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, 64, 48},
      {"a flipped checksum bit", [](std::string& b) { b[26] ^= 0x01; }, 64, 48},
      {"cut short", [](std::string& b) { b.resize(b.size() - 5); }, 64, 48},
      {"cut inside the header", [](std::string& b) { b.resize(20); }, 64, 48},
      {"empty", [](std::string& b) { b.clear(); }, 64, 48},
      {"bytes appended", [](std::string& b) { b += "xyz!"; }, 64, 48},
      {"another format's magic", [](std::string& b) { b[0] = '\x89'; }, 64, 48},
      {"another version", [](std::string& b) { b[4] = 99; }, 64, 48},
      {"another size asked for", [](std::string&) {}, 64, 49},
  };
  for (const auto& c : cases) {
    // Every case starts from a fresh copy of the good file, so one kind of damage cannot hide
    // behind another.
    std::string bytes = good;
    c.damage(bytes);
    SDL_Surface* back = plat::DecodeRasterFile(bytes, c.w, c.h);
    EXPECT_EQ(back, nullptr) << c.what;
    // Freeing null does nothing in SDL, so this matters only when a damaged file was wrongly
    // decoded; the loop then still goes on to the other cases.
    SDL_FreeSurface(back);
  }
}

TEST(RasterFileTest, TheCacheReadsADamagedFileAsAMissAndAFreshStoreReplacesIt) {
  test::TempDir dir;
  {
    // The inner block ends this cache before the folder is looked at. The surface given to Store
    // is not freed here, unlike the ones that Load returns.
    plat::DiskRasterCache cache(dir.str());
    cache.Store(7, 64, 48, Layer(64, 48));
  }
  // Exactly one entry means the first one the iterator gives below is the stored raster, whatever
  // its name.
  ASSERT_EQ(std::distance(fs::directory_iterator(dir.str()), fs::directory_iterator()), 1);
  fs::path file = fs::directory_iterator(dir.str())->path();
  fs::resize_file(file, fs::file_size(file) - 100);  // torn
  // Layer depends only on its arguments, so a newly made one serves as the expected copy of what
  // was stored.
  SDL_Surface* expected = Layer(64, 48);
  {
    // A new cache object on the same folder has to find the raster on disk, not in anything the
    // first one kept in memory. Storing again under the same key and size must then replace the
    // torn file.
    plat::DiskRasterCache cache(dir.str());
    EXPECT_EQ(cache.Load(7, 64, 48), nullptr);
    cache.Store(7, 64, 48, Layer(64, 48));
  }
  // A third cache does the reading, so the pixels compared come from what the second one left in
  // the folder.
  plat::DiskRasterCache again(dir.str());
  SDL_Surface* back = again.Load(7, 64, 48);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SamePixels(expected, back));
  SDL_FreeSurface(back);
  SDL_FreeSurface(expected);
}

TEST(RasterFileTest, RastersOfTheEarlierPngFormatAreClearedFromTheFolderAndNothingElse) {
  test::TempDir dir;
  std::ofstream(dir / "00000000000000aa_64x48.png") << "old";
  std::ofstream(dir / "holiday.png") << "not ours";
  { plat::DiskRasterCache cache(dir.str()); }
  EXPECT_FALSE(fs::exists(dir / "00000000000000aa_64x48.png"));
  EXPECT_TRUE(fs::exists(dir / "holiday.png"));
}

}  // namespace
