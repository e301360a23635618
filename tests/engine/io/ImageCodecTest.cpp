/*
 * Writes pictures as PNG, reads them back and compares the bytes, then checks that failures leave
 * neither a changed image nor a stray file. Gradient supplies the pixels for each test, and the
 * strips option splits the encoding into bands that must still read back as one picture.
 */
#include "engine/io/ImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

eng::Image Gradient(int w, int h) {
  eng::Image im;
  im.width = w;
  im.height = h;
  im.channels = 4;
  // The cast wraps at 256, and the step of 7 makes neighbouring bytes differ, so swapped channels
  // or shifted pixels show up.
  for (int i = 0; i < w * h * 4; ++i) im.pixels.push_back(static_cast<unsigned char>(i * 7));
  return im;
}

TEST(ImageCodecTest, WritesAndReadsBackEveryPixel) {
  test::TempDir dir;
  eng::Image im = Gradient(37, 23);
  std::string error;
  ASSERT_TRUE(eng::WritePng(im, dir / "a.png", error)) << error;
  eng::Image back;
  ASSERT_TRUE(eng::ReadPng(dir / "a.png", back, error)) << error;
  EXPECT_EQ(back.width, 37);
  EXPECT_EQ(back.pixels, im.pixels);
}

TEST(ImageCodecTest, BandsEncodedSideBySideReadBackAsOnePicture) {
  test::TempDir dir;
  struct Case {
    int w, h, channels, strips;
  };
  // One band, bands of uneven height, more threads than bands allow, a single row, RGB and RGBA.
  for (Case c : {Case{37, 23, 4, 4}, Case{101, 333, 3, 4}, Case{64, 1000, 4, 3}, Case{5, 1, 3, 8}, Case{300, 200, 3, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " strips " + std::to_string(c.strips));
    eng::Image im = Gradient(c.w, c.h);
    // Cuts the four-channel bytes down to w * h * 3, which are then read as RGB triples.
    if (c.channels == 3) {
      im.channels = 3;
      im.pixels.resize(size_t(c.w) * c.h * 3);
    }
    std::string error;
    ASSERT_TRUE(eng::WritePng(im, dir / "s.png", error, {.strips = c.strips})) << error;
    eng::Image back;
    ASSERT_TRUE(eng::ReadPng(dir / "s.png", back, error)) << error;
    ASSERT_EQ(back.width, c.w);
    ASSERT_EQ(back.height, c.h);
    // The picture read back has four bytes a pixel even when three were written, hence the two
    // strides. For RGB the fourth byte is not compared.
    for (size_t i = 0; i < size_t(c.w) * c.h; ++i)
      for (int k = 0; k < c.channels; ++k)
        ASSERT_EQ(back.pixels[i * 4 + size_t(k)], im.pixels[i * size_t(c.channels) + size_t(k)]) << "pixel " << i;
  }
}

TEST(ImageCodecTest, ATruncatedFileIsAnErrorAndLeavesTheImageAlone) {
  test::TempDir dir;
  std::string bytes, error;
  ASSERT_TRUE(eng::EncodePng(Gradient(64, 64), bytes, error));
  std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  // A small picture of another size, so any overwriting by the failed read would show in its
  // width.
  eng::Image out = Gradient(2, 2);
  EXPECT_FALSE(eng::ReadPng(dir / "cut.png", out, error));
  EXPECT_EQ(error, "broken PNG file: " + (dir / "cut.png"));
  EXPECT_EQ(out.width, 2) << "nothing half-read is handed back";
}

TEST(ImageCodecTest, AFailedWriteLeavesNoFileBehind) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "";
  std::string error;
  // A file where the folder should be fails every write, even for root.
  EXPECT_FALSE(eng::WritePng(Gradient(4, 4), dir / "file/shot.png", error));
  EXPECT_NE(error.find("cannot write " + (dir / "file/shot.png")), std::string::npos) << error;
  // The one entry is the plain file made above; a leftover temporary file would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);
}

}  // namespace
