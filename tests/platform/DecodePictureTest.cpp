// Pictures from downloads, decoded from memory within the gallery's bounds.
#include <gtest/gtest.h>

#include "tests/support/Pictures.h"
#include "platform/gallery/PictureFiles.h"

namespace {


TEST(DecodePicture, DecodesPngsWithinBoundsAndRefusesTheRestSayingWhy) {
  std::string error;
  // Fitting keeps the shape of the picture: 300x100 into a side of 150 is scaled by 0.5 and gives
  // 150x50.
  eng::ImageRef ok = plat::DecodePicture(test::PngBytes(300, 100), 150, "a.png", error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->width, 150) << "fitted into the side asked for";
  EXPECT_EQ(ok->height, 50);

  std::string huge = test::PngBytes(2, 2);
  // A PNG keeps its width big-endian in bytes 16 to 19, so 0x40 in byte 18 reads as 0x4000. The
  // data behind it is still that of a 2x2 picture, so the refusal has to rest on the declared
  // size.
  for (int i : {16, 17, 18, 19}) huge[size_t(i)] = i == 18 ? '\x40' : '\0';  // width 16384 in the header
  std::string svgInJpeg = "\xff\xd8\xff\xcf\r\r\r\r\r\r\r\r\r\r\r\rO<svg\r\r\r\r\r\r\r\r\r\r\r\r";
  const std::pair<std::string, const char*> bad[] = {
      {"", "not a PNG or JPEG"},
      {"<html>404</html>", "not a PNG or JPEG"},
      {huge, "too large"},
      {test::PngBytes(8, 8).substr(0, 40), "broken picture"},
      {svgInJpeg, "broken picture"},  // never handed to another format's reader
  };
  for (const auto& [bytes, why] : bad) {
    // Cleared for each case, or the reason left by the one before could satisfy the search below.
    error.clear();
    EXPECT_FALSE(plat::DecodePicture(bytes, 0, "x", error)) << why;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

}  // namespace
