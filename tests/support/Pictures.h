#pragma once
// Small pictures for tests, as pixels and as the bytes of a PNG file.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/ImageCodec.h"

namespace test {

inline std::string PngBytes(int w, int h) {
  eng::Image image;
  image.width = w;
  image.height = h;
  image.channels = 4;
  image.pixels.assign(size_t(w) * h * 4, 0x40);
  std::string bytes, error;
  EXPECT_TRUE(eng::EncodePng(image, bytes, error)) << error;
  return bytes;
}

}  // namespace test
