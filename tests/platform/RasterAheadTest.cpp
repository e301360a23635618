// Rasters made for the tiles: in each format the pixels SDL's own conversion
// gives, and a picture that cannot be made says why, once a key.
#include "platform/sdl/RasterAhead.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sdl/PictureRaster.h"
#include "tests/support/TestWorld.h"

namespace {

// Half-transparent strokes over a gradient: every channel and alpha vary.
const char* kArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='40'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#ff2010'/><stop offset='1' stop-color='#1040f0'/>"
    "</linearGradient></defs><rect width='64' height='40' fill='url(#g)'/>"
    "<circle cx='20' cy='20' r='15' fill='#30c060' fill-opacity='0.5'/></svg>";

// Each test gets its own temporary directory with one picture that can be drawn and one that
// cannot. Source pairs that directory with a pixel format, so the tests name pictures by paths
// relative to it, such as art/a.svg.
class RasterAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "art");
    std::ofstream(dir / "art/a.svg", std::ios::binary) << kArt;
    // This file exists and opens, so its failure has to come from parsing. The art/none.svg asked
    // for below is never written and fails a step earlier, at opening.
    std::ofstream(dir / "art/broken.svg", std::ios::binary) << "not a picture";
  }
  plat::RasterSource Source(uint32_t format) { return {dir.str(), nullptr, format}; }
  test::TempDir dir;
};

TEST_F(RasterAheadTest, RastersInEachFormatHoldThePixelsOfSdlsOwnConversion) {
  plat::PictureFile file;
  std::string error;
  ASSERT_TRUE(plat::ReadPicture(dir / "art/a.svg", file, error));
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    // The expected pixels start from the same file at the same 64 by 40, so the only step left to
    // compare is the change of format.
    SDL_Surface* raw = plat::RasterisePicture(file, 64, 40, error);
    ASSERT_TRUE(raw) << error;
    SDL_Surface* want = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    plat::MadeRaster made = plat::MakeRaster(Source(format), "art/a.svg", 64, 40);
    ASSERT_TRUE(made.raster && want) << made.error;
    EXPECT_EQ(made.raster->format->format, format);
    // These two stop the test on a mismatch, because the loop below takes its bounds from want and
    // would read outside a smaller raster.
    ASSERT_EQ(made.raster->w, want->w);
    ASSERT_EQ(made.raster->h, want->h);
    // Rows are compared one at a time, each over its 64 * 4 = 256 bytes of pixels, since the two
    // surfaces may have different pitches.
    for (int y = 0; y < want->h; ++y)
      EXPECT_EQ(std::memcmp(static_cast<Uint8*>(made.raster->pixels) + y * made.raster->pitch,
                            static_cast<Uint8*>(want->pixels) + y * want->pitch, size_t(want->w) * 4),
                0)
          << "row " << y;
    SDL_FreeSurface(made.raster);
    SDL_FreeSurface(want);
  }
}

TEST_F(RasterAheadTest, APictureThatCannotBeMadeSaysWhy) {
  plat::MadeRaster missing = plat::MakeRaster(Source(SDL_PIXELFORMAT_ARGB8888), "art/none.svg", 10, 10);
  plat::MadeRaster broken = plat::MakeRaster(Source(SDL_PIXELFORMAT_ARGB8888), "art/broken.svg", 10, 10);
  // This holds only if both rasters are null, so neither failure hands back a partial surface that
  // would need freeing.
  EXPECT_FALSE(missing.raster || broken.raster);
  EXPECT_EQ(missing.errorKey, "art/none.svg");
  EXPECT_NE(missing.error.find("picture art/none.svg: cannot open the file"), std::string::npos) << missing.error;
  EXPECT_EQ(broken.errorKey, "art/broken.svg");
  EXPECT_NE(broken.error.find("not a readable SVG"), std::string::npos) << broken.error;
}

}  // namespace
