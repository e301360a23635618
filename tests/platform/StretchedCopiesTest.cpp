// Copies of scaled draws that come back: what the stretch writes, kept within their bytes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/StretchedCopies.h"

namespace {

// Checks when a scaled draw earns a stored copy, what the copy holds and when it leaves. A key has
// to come back in a later frame before it is kept, so the tests alternate lookups with frame
// changes. The raster's view points into its own vector, which must stay in place while the view
// is used.
struct Raster {
  std::vector<uint32_t> pixels;
  plat::Pixels view;
  Raster(int w, int h, uint32_t seed) : pixels(size_t(w) * h) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t(i * 2654435761u + seed) | 0xff000000u;
    view = {pixels.data(), w * 4, w, h};
  }
};

// Finds `key` in one frame and again in the next: the second finds the copy if any.
const plat::Pixels* Twice(plat::StretchedCopies& copies, const plat::StretchedCopies::Key& key, const plat::Pixels& src) {
  copies.Find(key, src);
  copies.NextFrame();
  return copies.Find(key, src);
}

TEST(StretchedCopiesTest, ADrawThatComesBackIsStretchedOnceAndKeptWithinItsBytes) {
  Raster tile(16, 16, 1);
  plat::StretchedCopies copies;
  // Room for exactly two copies of 11 by 13 pixels at four bytes each, 1144 bytes.
  copies.SetBudget(2 * 11 * 13 * 4);
  auto* texture = reinterpret_cast<SDL_Texture*>(uintptr_t(8));
  const plat::StretchedCopies::Key key{texture, 1, {0, 0, 16, 16}, 11, 13};
  EXPECT_EQ(copies.Find(key, tile.view), nullptr) << "a size seen once is not worth a copy";
  EXPECT_EQ(copies.Find(key, tile.view), nullptr) << "nor one drawn twice in a frame";
  copies.NextFrame();
  const plat::Pixels* kept = copies.Find(key, tile.view);
  ASSERT_NE(kept, nullptr);
  Raster want(11, 13, 0);
  plat::StretchPixels(tile.view, want.view, false);
  EXPECT_EQ(std::vector<uint32_t>(kept->at, kept->at + 11 * 13), want.pixels);
  EXPECT_EQ(copies.Find(key, tile.view), kept);

  plat::StretchedCopies::Key rewritten = key, other = key;
  // The serial alone differs, so the old copy must not answer for it.
  rewritten.serial = 2;
  other.src = {2, 2, 14, 14};
  const plat::Pixels* again = Twice(copies, rewritten, tile.view);
  EXPECT_TRUE(again && again != kept) << "new pixels in the texture make a new copy";
  EXPECT_EQ(Twice(copies, other, tile.view), nullptr) << "past the budget, with every copy in use";
  // Looking up the first key in each frame keeps its copy in use, while the rewritten one ages and
  // becomes the one to go.
  for (int i = 0; i < 70; ++i) copies.NextFrame(), copies.Find(key, tile.view);
  EXPECT_NE(Twice(copies, other, tile.view), nullptr) << "a copy unused for a while makes room";
  EXPECT_EQ(copies.bytes(), size_t(2 * 11 * 13 * 4));
  for (int i = 0; i < 400; ++i) copies.NextFrame();
  EXPECT_EQ(copies.bytes(), 0u) << "copies unused for long are let go";
}

}  // namespace
