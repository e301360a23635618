/*
 * Builds small sound and picture files byte by byte and checks the length or size read from their
 * headers. The broken files must be refused with a message that names both the fault and the file;
 * the well-formed ones must give exact numbers. Each test writes its bytes into a temporary folder
 * of its own and hands the path to eng::ReadWavLength or eng::ReadPictureSize.
 */
#include "engine/io/AssetInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "tests/support/TestWorld.h"

namespace {

// Lowest byte first, as WAV stores its numbers: 16 becomes the bytes 10 00 00 00 in hex.
std::string Le32(uint32_t v) {
  return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// Highest byte first, as PNG stores its numbers: 13 becomes 00 00 00 0D in hex.
std::string Be32(uint32_t v) {
  return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// A 16-bit mono 8 kHz format chunk.
std::string FmtChunk() {
  // The explicit length 4 keeps the zero bytes, which would otherwise end the literal early. 8000
  // samples of 2 bytes make the 16000 bytes a second.
  return "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(16000) +
         std::string("\x02\x00\x10\x00", 4);
}

// One file to refuse: what doubles as its file name and as the source of the test's name, picture
// picks the reader, and message need only be a part of the error.
struct BrokenAsset {
  const char* what;
  std::string bytes;
  bool picture;
  const char* message;
};

class BrokenAssetTest : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(BrokenAssetTest, IsRefusedNamingTheFileWithoutAllocatingWhatItDeclares) {
  test::TempDir dir;
  std::string file = dir / GetParam().what;
  std::ofstream(file, std::ios::binary) << GetParam().bytes;
  std::string error;
  eng::Vec2 size;
  float seconds = 0;
  bool ok = GetParam().picture ? eng::ReadPictureSize(file, size, error) : eng::ReadWavLength(file, seconds, error);
  EXPECT_FALSE(ok);
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  EXPECT_NE(error.find(file), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"huge_fmt.wav", "RIFF" + Le32(16) + "WAVE" + "fmt " + Le32(0xFFFFFFF0u) + "abcd", false,
                    "\"fmt \" chunk declares 4294967280 bytes but the file holds 4 more"},
        BrokenAsset{"huge_data.wav", "RIFF" + Le32(44) + "WAVE" + FmtChunk() + "data" + Le32(0x7FFFFFFFu) + "ab", false,
                    "\"data\" chunk declares 2147483647 bytes"},
        BrokenAsset{"empty.png",
                    std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(0) + Be32(0) +
                        std::string("\x08\x06\x00\x00\x00", 5) + Be32(0),
                    true, "PNG file with no pixels (0 x 0)"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the extension goes:
      // huge_fmt.wav becomes huge_fmt.
      std::string name = info.param.what;
      return name.substr(0, name.find('.'));
    });

TEST(AssetInfoTest, AWellFormedWavGivesItsLength) {
  test::TempDir dir;
  std::string file = dir / "tone.wav";
  // The 36 is 4 bytes of "WAVE", 24 of format chunk and 8 of data header. 8000 bytes of sound at
  // 16000 a second last 0.5 s.
  std::ofstream(file, std::ios::binary) << "RIFF" + Le32(36 + 8000) + "WAVE" + FmtChunk() + "data" + Le32(8000) +
                                               std::string(8000, '\0');
  float seconds = 0;
  std::string error;
  ASSERT_TRUE(eng::ReadWavLength(file, seconds, error)) << error;
  EXPECT_FLOAT_EQ(seconds, 0.5f);
}

}  // namespace

namespace {

struct SvgHead {
  const char* tag;
  float w, h;  // 0: refused
};

class SvgSizeTest : public ::testing::TestWithParam<SvgHead> {};

TEST_P(SvgSizeTest, ComesFromWidthAndHeightElseTheViewBox) {
  test::TempDir dir;
  std::string file = dir / "picture.svg";
  std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\"?>\n" << GetParam().tag << "<rect/></svg>";
  eng::Vec2 size;
  std::string error;
  bool ok = eng::ReadPictureSize(file, size, error);
  // A zero width marks a tag that must be refused, so there is no size to compare.
  if (GetParam().w == 0) {
    EXPECT_FALSE(ok) << size.x << " x " << size.y;
    EXPECT_NE(error.find("not an SVG with a width and height"), std::string::npos) << error;
    return;
  }
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(size.x, GetParam().w);
  EXPECT_EQ(size.y, GetParam().h);
}

// A width of 100% gives no size, so that case falls back on the last two viewBox numbers, 30 and
// 60; spaces and commas both separate them. A zero width, a viewBox of three numbers and a
// negative one are refused.
INSTANTIATE_TEST_SUITE_P(
    Tags, SvgSizeTest,
    ::testing::Values(SvgHead{"<svg width=\"620\" height=\"1300\">", 620, 1300},
                      SvgHead{"<svg\n  width = \"12.5px\"\theight=\"8\" viewBox=\"0 0 1 1\">", 12.5f, 8},
                      // Not the stroke's width, nor a width in another unit.
                      SvgHead{"<svg stroke-width=\"3\" width=\"40\" height=\"20\">", 40, 20},
                      SvgHead{"<svg width=\"100%\" height=\"50\" viewBox=\"-4 -4.5 30, 60\">", 30, 60},
                      SvgHead{"<svg viewBox=\"0,0 8 8\">", 8, 8},
                      SvgHead{"<svg width=\"0\" height=\"10\">", 0, 0},
                      SvgHead{"<svg viewBox=\"0 0 8\">", 0, 0},
                      SvgHead{"<svg viewBox=\"0 0 -8 8\">", 0, 0},
                      SvgHead{"<svgwidth=\"8\" height=\"8\">", 0, 0}));

}  // namespace
