// Pictures decoded once a file and size: the same one again comes from memory,
// a file written over or another size is decoded anew, failures are not kept,
// and the oldest go once the budget is spent.
#include "platform/gallery/DecodedPictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

class DecodedPicturesTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Stands in for the decoder: a picture of `bytes` pixels, counted.
  plat::DecodedPictures::Decode Decoder(size_t bytes = 16, bool fails = false) {
    return [this, bytes, fails](std::string& error) -> eng::ImageRef {
      ++decodes;
      if (fails) {
        error = "broken";
        return nullptr;
      }
      auto im = std::make_shared<eng::Image>();
      im->pixels.resize(bytes);
      return im;
    };
  }
  test::TempDir dir;
  int decodes = 0;
};

TEST_F(DecodedPicturesTest, ThePictureAgainComesFromMemoryUntilItsFileChanges) {
  plat::DecodedPictures pictures;
  std::string path = File("a.png", "first"), error;
  eng::ImageRef first = pictures.Load(path, 224, error, Decoder());
  EXPECT_EQ(pictures.Load(path, 224, error, Decoder()), first);
  EXPECT_EQ(decodes, 1);
  EXPECT_NE(pictures.Load(path, 736, error, Decoder()), first) << "another size is another picture";
  EXPECT_EQ(decodes, 2);

  File("a.png", "written over, longer");
  EXPECT_NE(pictures.Load(path, 224, error, Decoder()), first);
  EXPECT_EQ(decodes, 3);

  // A failure is said each time, never kept; nor is a file that is not there.
  std::string broken = File("b.png", "x");
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(pictures.Load(broken, 224, error, Decoder(16, true)));
  EXPECT_EQ(error, "broken");
  std::string missing = dir / "gone.png";
  for (int i = 0; i < 2; ++i) pictures.Load(missing, 224, error, Decoder());
  EXPECT_EQ(decodes, 7);
}

TEST_F(DecodedPicturesTest, TheLeastRecentlyShownLeaveOnceTheBudgetIsSpent) {
  plat::DecodedPictures pictures(100);
  std::string a = File("a.png", "a"), b = File("b.png", "b"), c = File("c.png", "c"), error;
  pictures.Load(a, 1, error, Decoder(40));
  pictures.Load(b, 1, error, Decoder(40));
  pictures.Load(a, 1, error, Decoder(40));  // a shown again: b is now the oldest
  pictures.Load(c, 1, error, Decoder(40));
  EXPECT_EQ(decodes, 3);
  pictures.Load(a, 1, error, Decoder(40));
  pictures.Load(c, 1, error, Decoder(40));
  EXPECT_EQ(decodes, 3);
  pictures.Load(b, 1, error, Decoder(40));
  EXPECT_EQ(decodes, 4) << "b had to leave for c";
  std::string huge = File("huge.png", "h");
  for (int i = 0; i < 2; ++i) pictures.Load(huge, 1, error, Decoder(101));
  EXPECT_EQ(decodes, 6) << "a picture larger than the whole budget is not kept";
}

}  // namespace
