// Which draws of a pass over one rectangle later plain copies overwrite.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/HiddenDraws.h"
#include "platform/sdl/StaticLayer.h"

namespace {

plat::DrawCommand Draw(int x, int y, int w, int h, SDL_BlendMode blend) {
  plat::DrawCommand c;
  c.src = {0, 0, w, h};
  c.dst = {x, y, w, h};
  c.clip = {0, 0, 1000, 1000};
  c.blend = blend;
  return c;
}
plat::DrawCommand Opaque(int x, int y, int w, int h) { return Draw(x, y, w, h, SDL_BLENDMODE_NONE); }
plat::DrawCommand Blended(int x, int y, int w, int h) { return Draw(x, y, w, h, SDL_BLENDMODE_BLEND); }

TEST(HiddenDrawsTest, RectanglesCoverOnlyWhenNoPixelIsLeft) {
  struct Case {
    const char* name;
    std::vector<SDL_Rect> by;
    bool covered;
  } cases[] = {
      {"nothing", {}, false},
      {"one larger", {{-5, -5, 200, 200}}, true},
      {"four tiles meeting", {{0, 0, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}}, true},
      {"overlapping, in any order", {{30, 0, 70, 100}, {0, 20, 40, 80}, {0, 0, 35, 25}}, true},
      {"a pixel's gap between", {{0, 0, 50, 100}, {51, 0, 49, 100}}, false},
      {"short of the last row", {{0, 0, 100, 99}}, false},
  };
  plat::HiddenDraws h;
  for (const Case& c : cases) EXPECT_EQ(h.Covered({0, 0, 100, 100}, c.by), c.covered) << c.name;
}

TEST(HiddenDrawsTest, OnlyWhatLaterPlainCopiesOverwriteIsHidden) {
  plat::DrawCommand turned = Opaque(0, 0, 100, 100), flipped = Opaque(0, 0, 100, 100);
  turned.turned = true;
  const SDL_FPoint square[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  std::copy(square, square + 4, turned.corners);
  flipped.flip = SDL_FLIP_HORIZONTAL;
  plat::DrawCommand clipped = Opaque(0, 0, 100, 100);
  clipped.clip = {0, 0, 100, 60};
  const std::vector<plat::DrawCommand> draws = {
      Blended(10, 10, 20, 20),   // 0: under the backdrop
      Opaque(0, 0, 100, 100),    // 1: the backdrop, under the next
      Opaque(0, 0, 100, 100),    // 2: the backdrop again
      Blended(0, 0, 100, 100),   // 3: a blend hides nothing
      turned,                    // 4: nor a turned copy
      flipped,                   // 5: nor a flipped one
      clipped,                   // 6: only its clip counts: the top 60 rows
      Opaque(200, 200, 10, 10),  // 7: outside the area
  };
  std::vector<SDL_Rect> bounds;
  for (const plat::DrawCommand& c : draws) bounds.push_back(plat::DrawBounds(c));
  plat::HiddenDraws h;
  h.Find(draws, bounds, {0, 0, 100, 100});
  EXPECT_EQ(h.hidden, (std::vector<char>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(h.clearHidden);
  h.Find(draws, bounds, {0, 0, 150, 100});  // wider than the backdrop: the fill shows at the side
  EXPECT_EQ(h.hidden, (std::vector<char>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(h.clearHidden);
  h.Find(draws, bounds, {0, 0, 100, 50});  // inside the clipped copy: everything before it hidden
  EXPECT_EQ(h.hidden, (std::vector<char>{1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_TRUE(h.clearHidden);
}

}  // namespace
