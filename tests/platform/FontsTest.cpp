// The game's faces: found through fontconfig, and open for as long as a draw holds them.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/Fonts.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    sans = plat::Fonts::Locate("sans");
    if (sans.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  std::string sans;
};

int WidthOf(TTF_Font* font, const char* text) {
  int w = 0;
  return TTF_SizeUTF8(font, text, &w, nullptr) == 0 ? w : -1;
}

// A draw measures at the design size and renders at another; the sizes it
// opens meanwhile must not close the font it holds.
TEST_F(FontsTest, AFontHeldWhileTheTableFillsStaysOpen) {
  plat::Fonts fonts;
  plat::FontHandle held = fonts.Get("sans", 20);
  ASSERT_TRUE(held);
  int width = WidthOf(held.get(), "Winner 100");
  ASSERT_GT(width, 0);
  for (int px = 21; px < 21 + 3 * int(plat::Fonts::kMaxOpen); ++px) ASSERT_TRUE(fonts.Get("sans", px)) << px;
  EXPECT_EQ(WidthOf(held.get(), "Winner 100"), width);
}

TEST_F(FontsTest, TheSizesUsedLeastLatelyAreLetGoFirst) {
  plat::Fonts fonts;
  std::weak_ptr<TTF_Font> design = fonts.Get("sans", 40), once = fonts.Get("sans", 41);
  for (int px = 42; px < 42 + 2 * int(plat::Fonts::kMaxOpen); ++px) {
    fonts.Get("sans", px);
    EXPECT_EQ(fonts.Get("sans", 40), design.lock()) << "the size in use was opened again at " << px;
  }
  EXPECT_FALSE(design.expired());
  EXPECT_TRUE(once.expired()) << "a size nobody asks for any more stays open";
}

// fontconfig is asked for the face by family and weight, wherever its file is
// and whatever it is called; a face that is not there is not stood in for by another.
TEST_F(FontsTest, FacesAreFoundThroughFontconfigAndNeverSubstituted) {
  std::string bold = plat::Fonts::Locate("sans-bold");
  if (bold.empty()) GTEST_SKIP() << "DejaVu Sans Bold is not installed";
  test::TempDir dir;
  fs::create_directories(dir / "fonts");
  fs::copy_file(sans, dir / "fonts/first.ttf");
  fs::copy_file(bold, dir / "fonts/second.ttf");
  // A configuration that knows these two files only.
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>" << dir / "fonts"
                                    << "</dir><cachedir>" << dir / "cache" << "</cachedir></fontconfig>\n";
  setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
  auto found = plat::Fonts::LocateAll();
  unsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(found["sans"], dir / "fonts/first.ttf");
  EXPECT_EQ(found["sans-bold"], dir / "fonts/second.ttf");
  EXPECT_EQ(found["display"], "") << "another family stood in for the display face";
}

}  // namespace
