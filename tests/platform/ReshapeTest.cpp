// The resampled copies scaled and turned draws are made from, against SDL's own
// software renderer drawing the same texture through the same matrix.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/sdl/Reshape.h"

namespace {

constexpr uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kSide = 64, kOut = 200;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Make(int w, int h) { return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat), &SDL_FreeSurface}; }

uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch)[x];
}

int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xff); }

// A smooth two-way gradient, opaque in the middle and fading out towards a transparent border.
Surface Picture() {
  Surface s = Make(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      bool border = x < 4 || y < 4 || x >= kSide - 4 || y >= kSide - 4;
      uint32_t a = border ? 0 : x < 16 ? 128 : 255;
      At(s.get(), x, y) = a << 24 | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 160;
    }
  return s;
}

// Everything blended over a grey background by SDL's software renderer.
Surface Render(const std::function<void(SDL_Renderer*)>& draw) {
  Surface target = Make(kOut, kOut);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
  SDL_SetRenderDrawColor(r, 90, 90, 90, 255);
  SDL_RenderClear(r);
  draw(r);
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  return target;
}

struct Case {
  const char* name;
  eng::Affine m;  // picture pixels to the output
  SDL_Color tint;
};

TEST(ReshapeTest, CopiesBlendLikeSdlDrawingTheSameMatrix) {
  const float c = std::cos(0.5f), s = std::sin(0.5f);
  const Case cases[] = {
      {"scaled", {1.7f, 0, 0, 1.3f, 40, 50}, {255, 255, 255, 255}},
      {"shrunk and tinted", {0.6f, 0, 0, 0.6f, 60, 60}, {255, 128, 0, 160}},
      {"mirrored", {-1.5f, 0, 0, 1.5f, 150, 40}, {255, 255, 255, 255}},
      {"turned", {1.6f * c, 1.6f * s, -1.6f * s, 1.6f * c, 100, 20}, {200, 255, 255, 255}},
  };
  Surface picture = Picture();
  plat::PremultipliedPart part = plat::PremultipliedPart::Of(picture.get(), {0, 0, kSide, kSide});
  for (const Case& k : cases) {
    Surface sdl = Render([&](SDL_Renderer* r) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture.get());
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        eng::Vec2 p = k.m.Apply({uv[i][0] * kSide, uv[i][1] * kSide});
        v[i] = {{p.x, p.y}, k.tint, {uv[i][0], uv[i][1]}};
      }
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(r, t, v, 4, indices, 6);
      SDL_DestroyTexture(t);
    });
    SDL_Rect box{0, 0, kOut, kOut};
    Surface copy{plat::Reshape(part, k.m, box, k.tint), &SDL_FreeSurface};
    ASSERT_TRUE(copy) << k.name;
    Surface ours = Render([&](SDL_Renderer* r) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, copy.get());
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(r, t, nullptr, nullptr);
      SDL_DestroyTexture(t);
    });
    // Sampling differs by a fraction of a pixel (SDL takes the nearest, the copy
    // blends four), so each pixel is near SDL's and the picture as a whole agrees.
    double total = 0;
    int far = 0;
    for (int y = 0; y < kOut; ++y)
      for (int x = 0; x < kOut; ++x)
        for (int shift : {16, 8, 0}) {
          int d = std::abs(Channel(At(ours.get(), x, y), shift) - Channel(At(sdl.get(), x, y), shift));
          total += d;
          far += d > 48;  // only along the outline and the step from half to full alpha
        }
    EXPECT_LT(total / (kOut * kOut * 3), 0.8) << k.name;
    EXPECT_LT(far, 480) << k.name;
  }
}

TEST(ReshapeTest, AnOpaquePictureKeepsItsEdgesWhereverItLands) {
  // Scaled up many times, its edge pixels must not fade into the border.
  Surface picture = Make(2, 1);
  At(picture.get(), 0, 0) = 0xffff0000;
  At(picture.get(), 1, 0) = 0xff0000ff;
  plat::PremultipliedPart part = plat::PremultipliedPart::Of(picture.get(), {0, 0, 2, 1});
  Surface copy{plat::Reshape(part, {50, 0, 0, 50, 0, 0}, {0, 0, 100, 50}, {255, 255, 255, 255}), &SDL_FreeSurface};
  ASSERT_TRUE(copy);
  EXPECT_EQ(At(copy.get(), 0, 0), 0xffff0000u);
  EXPECT_EQ(At(copy.get(), 99, 49), 0xff0000ffu);
  EXPECT_EQ(At(copy.get(), 10, 25), 0xffff0000u);
}

// A copy made only where it shows is, pixel for pixel, that part of the whole
// copy: the edges' coverage and the taps run from the whole box's corner.
TEST(ReshapeTest, APartKeptIsThatPartOfTheWholeCopy) {
  const float c = std::cos(0.7f), s = std::sin(0.7f);
  const eng::Affine turned{2.1f * c, 1.4f * s, -2.1f * s, 1.4f * c, 90, -10};
  Surface picture = Picture();
  plat::PremultipliedPart part = plat::PremultipliedPart::Of(picture.get(), {0, 0, kSide, kSide});
  const SDL_Rect box{-7, -15, 190, 170};
  Surface whole{plat::Reshape(part, turned, box, {255, 200, 255, 230}), &SDL_FreeSurface};
  ASSERT_TRUE(whole);
  const SDL_Rect keeps[] = {{-7, -15, 190, 170}, {40, 30, 61, 77}, {-50, 100, 90, 200}, {150, -40, 100, 60}};
  for (const SDL_Rect& keep : keeps) {
    Surface kept{plat::Reshape(part, turned, box, {255, 200, 255, 230}, nullptr, &keep), &SDL_FreeSurface};
    ASSERT_TRUE(kept);
    SDL_Rect made{0, 0, 0, 0};
    ASSERT_TRUE(SDL_IntersectRect(&box, &keep, &made));
    ASSERT_EQ(kept->w, made.w);
    ASSERT_EQ(kept->h, made.h);
    int differ = 0;
    for (int y = 0; y < made.h; ++y)
      for (int x = 0; x < made.w; ++x)
        differ += At(kept.get(), x, y) != At(whole.get(), made.x - box.x + x, made.y - box.y + y);
    EXPECT_EQ(differ, 0) << keep.x << "," << keep.y;
  }
  const SDL_Rect away{300, 300, 10, 10};
  EXPECT_EQ(plat::Reshape(part, turned, box, {255, 255, 255, 255}, nullptr, &away), nullptr);
}

}  // namespace
