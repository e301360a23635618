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

TEST(ImageCodecTest, ATruncatedFileIsAnErrorAndLeavesTheImageAlone) {
  test::TempDir dir;
  std::string bytes, error;
  ASSERT_TRUE(eng::EncodePng(Gradient(64, 64), bytes, error));
  std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.str()), {}), 1);
}

}  // namespace
