// Pictures decoded straight to the size asked for: interlaced PNGs from their
// first passes, JPEGs at the decoder's reduced scale, in their own colours.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include "platform/gallery/PictureFiles.h"
#include "tests/support/TestWorld.h"

namespace {

// Writes small flat-coloured PNG and JPEG files with libpng and libjpeg, loads each through
// LoadPicture with a limit on its longer side, and checks size and colour. Every pixel of a source
// has this one colour, so whichever passes or reduced scale the decoder uses, the result should
// show it everywhere. That makes a single pixel from the middle a fair sample.
constexpr unsigned char kR = 200, kG = 60, kB = 120;

void WriteInterlacedPng(const std::string& path, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> pixels(size_t(w) * h * 3);
  for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = kR, pixels[i + 1] = kG, pixels[i + 2] = kB;
  // libpng wants the whole image at once to interlace it, going over the rows once per pass. These
  // pointers lead into pixels, which must stay in place until the write is done.
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[size_t(y)] = pixels.data() + size_t(y) * w * 3;
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

void WriteJpeg(const std::string& path, int w, int h, bool progressive) {
  FILE* f = std::fopen(path.c_str(), "wb");
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The error handler goes in before jpeg_create_compress, which already reports its own failures
  // through it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first. Quality and progression
  // come after, because the defaults would overwrite them.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(size_t(w) * 3);
  for (size_t i = 0; i < row.size(); i += 3) row[i] = kR, row[i + 1] = kG, row[i + 2] = kB;
  for (int y = 0; y < h; ++y) {
    // Every row is alike, so one buffer is handed over h times.
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  // Finishing writes out what is still buffered, so the file can be closed only after it.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::fclose(f);
}

TEST(ScaledDecode, EveryKindArrivesAtTheSizeAskedInItsOwnColours) {
  test::TempDir dir;
  // maxSide bounds the longer side and the other follows in proportion: 90 by 45 with a limit of
  // 60 becomes 60 by 30. Zero keeps the picture's own size.
  struct Case {
    const char* name;
    int w, h, maxSide, wantW, wantH;
  };
  const Case cases[] = {
      {"interlaced.png", 2000, 1000, 300, 300, 150},   // from the first pass alone
      {"interlaced_small.png", 90, 45, 60, 60, 30},    // the passes needed, not fewer
      {"interlaced_own.png", 37, 23, 0, 37, 23},       // every pass
      {"baseline.jpg", 1600, 800, 300, 300, 150},
      {"progressive.jpg", 1600, 800, 300, 300, 150},
      {"baseline_own.jpg", 50, 30, 0, 50, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir / c.name;
    std::string name = c.name;
    if (name.find(".png") != std::string::npos)
      WriteInterlacedPng(path, c.w, c.h);
    else
      WriteJpeg(path, c.w, c.h, name.find("progressive") != std::string::npos);
    std::string error;
    eng::ImageRef im = plat::LoadPicture(path, c.maxSide, error);
    ASSERT_TRUE(im) << error;
    EXPECT_EQ(im->width, c.wantW);
    EXPECT_EQ(im->height, c.wantH);
    ASSERT_EQ(im->channels, 4);
    // The middle pixel at four bytes each: for 300 by 150 it is (75 * 300 + 150) * 4 = 90600 bytes
    // in.
    const unsigned char* p = &im->pixels[(size_t(im->height / 2) * im->width + im->width / 2) * 4];
    // JPEG is lossy and converts colours on the way, hence the small tolerance. Alpha is exact,
    // since neither kind of source carries any and the decoder has to supply full opacity.
    EXPECT_NEAR(p[0], kR, 4);
    EXPECT_NEAR(p[1], kG, 4);
    EXPECT_NEAR(p[2], kB, 4);
    EXPECT_EQ(p[3], 255);
  }
}

}  // namespace
