// Which rectangles a frame draws again, from its draws and the last frame's.
#include <gtest/gtest.h>

#include "platform/sdl/FrameDamage.h"

namespace {

// A one-to-one copy: src and dst have the same size. The texture number is only cast to a pointer
// to tell draws apart; no real texture lies behind it, so it must not be dereferenced.
plat::DrawCommand Copy(int x, int y, int w, int h, int texture = 1) {
  plat::DrawCommand c;
  c.texture = reinterpret_cast<SDL_Texture*>(uintptr_t(texture));
  c.src = {0, 0, w, h};
  c.dst = {x, y, w, h};
  c.clip = {0, 0, 1000, 1000};
  return c;
}

// Enlarges twofold: a 200 by 200 dst reads a 100 by 100 src.
plat::DrawCommand Scaled(int x, int y, int w, int h, int texture) {
  plat::DrawCommand c = Copy(x, y, w, h, texture);
  c.src = {0, 0, w / 2, h / 2};
  return c;
}

// One rectangle must hold the whole of `want`; two that cover it only together do not count.
bool Covers(const std::vector<SDL_Rect>& rects, SDL_Rect want) {
  for (const SDL_Rect& r : rects)
    if (r.x <= want.x && r.y <= want.y && r.x + r.w >= want.x + want.w && r.y + r.h >= want.y + want.h) return true;
  return false;
}

TEST(FrameDamageTest, AlikeFramesDrawNothingAndChangesDrawTheirPlaces) {
  auto back = Copy(0, 0, 1000, 1000, 9), a = Copy(10, 10, 20, 20), b = Copy(500, 500, 30, 30, 2);
  EXPECT_TRUE(plat::FrameDamage({back, a, b}, {back, a, b}).empty());

  auto moved = Copy(40, 10, 20, 20);
  // A move damages two places: the one left at x 10, where the background shows again, and the one
  // taken at x 40.
  auto d = plat::FrameDamage({back, a, b}, {back, moved, b});
  EXPECT_TRUE(Covers(d, {10, 10, 20, 20}) && Covers(d, {40, 10, 20, 20}));
  EXPECT_FALSE(Covers(d, {500, 500, 30, 30})) << "what stayed is not drawn again";

  auto tinted = a;
  tinted.a = 128;
  EXPECT_TRUE(Covers(plat::FrameDamage({back, a}, {back, tinted}), {10, 10, 20, 20}));
  EXPECT_TRUE(Covers(plat::FrameDamage({back}, {back, b}), {500, 500, 30, 30})) << "appeared";
  EXPECT_TRUE(Covers(plat::FrameDamage({back, b}, {back}), {500, 500, 30, 30})) << "left";
  // Two overlapping draws that swap their order change what shows where they meet.
  auto over = Copy(20, 20, 20, 20, 3);
  // The two squares span 10 to 30 and 20 to 40 on both axes, so they meet in 20 to 30.
  EXPECT_FALSE(plat::FrameDamage({back, a, over}, {back, over, a}).empty());
}

TEST(FrameDamageTest, DrawsThatDoNotClipExactlyAreDrawnAgainWhole) {
  // The small change lies inside the large draw, so the large one comes back whole only if it
  // cannot be cut.
  auto back = Scaled(0, 0, 200, 200, 9), spark = Copy(10, 10, 4, 4), later = Copy(12, 12, 4, 4);
  auto d = plat::FrameDamage({back, spark}, {back, later});
  EXPECT_TRUE(Covers(d, {0, 0, 200, 200})) << "a scaled copy samples elsewhere when cut";
  auto exact = Copy(0, 0, 200, 200, 9);
  EXPECT_FALSE(Covers(plat::FrameDamage({exact, spark}, {exact, later}), {0, 0, 200, 200}));
  auto ours = back;
  ours.direct = true;
  EXPECT_FALSE(Covers(plat::FrameDamage({ours, spark}, {ours, later}), {0, 0, 200, 200}))
      << "our own loops sample a cut scaled draw where they sample it whole";
}

TEST(FrameDamageTest, ManyChangesBecomeFewRectangles) {
  std::vector<plat::DrawCommand> prev, cur;
  for (int i = 0; i < 100; ++i) {
    prev.push_back(Copy(i * 9, (i * 37) % 900, 5, 5, 1 + i));
    // Each draw keeps its own texture and shifts right by one pixel, so all 100 count as changed.
    cur.push_back(Copy(i * 9 + 1, (i * 37) % 900, 5, 5, 1 + i));
  }
  auto d = plat::FrameDamage(prev, cur);
  EXPECT_LE(d.size(), 12u);
  for (auto& c : cur) EXPECT_TRUE(Covers(d, c.dst));
}

}  // namespace
