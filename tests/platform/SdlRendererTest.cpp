// The off-screen renderer: placement, colour, fill, clips, text, images and the raster caches.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

struct RGB {
  int r, g, b;
};

// Four coloured quarters, so placement, mirroring and rotation all show.
const char* kQuarters =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='50' fill='#00ff00'/>"
    "<rect x='0' y='50' width='50' height='50' fill='#0000ff'/>"
    "<rect x='50' y='50' width='50' height='50' fill='#ffffff'/></svg>";
const char* kWhite =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect width='100' height='100' fill='#ffffff'/></svg>";

// Alpha of every value across a gradient, and a see-through disc.
const char* kSoft =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#ff8000' stop-opacity='0'/>"
    "<stop offset='1' stop-color='#20a0ff' stop-opacity='1'/></linearGradient></defs>"
    "<rect width='100' height='60' fill='url(#g)'/>"
    "<circle cx='50' cy='75' r='22' fill='#80ff40' fill-opacity='0.6'/></svg>";

const eng::Color kClear{0, 0, 0.5f, 1};
const RGB kBackground{0, 0, 128}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhiteRGB{255, 255, 255};

bool Near(RGB a, RGB b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool Same(RGB a, RGB b) { return Near(a, b); }

std::ostream& operator<<(std::ostream& o, RGB c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    Write("art/quarters.svg", kQuarters);
    Write("art/white.svg", kWhite);
  }

  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary) << text;
  }

  std::unique_ptr<plat::SdlRenderer> Make(bool compose = true, bool changesOnly = true, bool ownLoops = true) {
    plat::SdlRendererOptions o;
    o.ownPixelLoops = ownLoops;
    o.designSize = test::kTestScreen;
    o.contentDir = dir.str();
    o.cacheDir = dir / "cache";
    o.composeStaticLayers = compose;
    o.drawChangesOnly = changesOnly;
    auto r = plat::SdlRenderer::Create(o);
    EXPECT_TRUE(r);
    return r;
  }

  eng::Sprite SpriteOf(const std::string& path) {
    eng::Sprite s;
    s.path = path;
    s.sizePx = {100, 100};
    return s;
  }

  eng::SpriteDraw At(const eng::Sprite& s, eng::Affine m, eng::Color c = {}) {
    eng::SpriteDraw d;
    d.sprite = &s;
    d.toScreen = m;
    d.color = c;
    return d;
  }

  eng::Image Capture(plat::SdlRenderer& r) {
    eng::Image im;
    EXPECT_TRUE(r.Capture(im));
    EXPECT_EQ(im.width, int(test::kTestScreen.x));
    EXPECT_EQ(im.height, int(test::kTestScreen.y));
    return im;
  }

  static RGB Pixel(const eng::Image& im, int x, int y) {
    const unsigned char* p = &im.pixels[(size_t(y) * im.width + x) * 3];
    return {p[0], p[1], p[2]};
  }

  // One frame drawing one sprite.
  eng::Image DrawOne(const eng::SpriteDraw& d) {
    auto r = Make();
    r->BeginFrame(kClear);
    r->DrawSprite(d);
    r->EndFrame();
    return Capture(*r);
  }

  int ErrorsAbout(const std::string& what) {
    int n = 0;
    for (auto& l : eng::Log::Lines())
      if (l.rfind("error: ", 0) == 0 && l.find(what) != std::string::npos) ++n;
    return n;
  }

  test::TempDir dir;
};

TEST_F(SdlRendererTest, DrawsSpritesWhereTheirMatrixPutsThem) {
  struct Case {
    const char* name;
    eng::Affine m;
    // Expected colour at four probe points (screen pixels).
    std::vector<std::pair<eng::Vec2, RGB>> probes;
  };
  const Case cases[] = {
      {"translated", {1, 0, 0, 1, 200, 300},
       {{{225, 325}, kRed}, {{275, 325}, kGreen}, {{225, 375}, kBlue}, {{275, 375}, kWhiteRGB}, {{190, 350}, kBackground}}},
      {"mirrored", {-1, 0, 0, 1, 300, 300},
       {{{225, 325}, kGreen}, {{275, 325}, kRed}, {{225, 375}, kWhiteRGB}, {{275, 375}, kBlue}}},
      {"flipped upside down", {1, 0, 0, -1, 200, 400},
       {{{225, 325}, kBlue}, {{275, 325}, kWhiteRGB}, {{225, 375}, kRed}, {{275, 375}, kGreen}}},
      {"turned a quarter clockwise", {0, 1, -1, 0, 300, 300},
       {{{275, 325}, kRed}, {{275, 375}, kGreen}, {{225, 325}, kBlue}, {{225, 375}, kWhiteRGB}}},
      {"doubled", {2, 0, 0, 2, 200, 300},
       {{{250, 350}, kRed}, {{350, 350}, kGreen}, {{250, 450}, kBlue}, {{350, 450}, kWhiteRGB}, {{410, 350}, kBackground}}},
  };
  eng::Sprite s = SpriteOf("art/quarters.svg");
  for (const Case& c : cases) {
    eng::Image im = DrawOne(At(s, c.m));
    for (auto& [at, want] : c.probes)
      EXPECT_PRED2(Same, Pixel(im, int(at.x), int(at.y)), want) << c.name << " at " << at.x << "," << at.y;
  }
}

TEST_F(SdlRendererTest, ColourAndAlphaTintTheSprite) {
  eng::Sprite s = SpriteOf("art/white.svg");
  eng::Image im = DrawOne(At(s, {1, 0, 0, 1, 200, 300}, {1, 0.5f, 0, 1}));
  EXPECT_PRED2(Same, Pixel(im, 250, 350), (RGB{255, 128, 0}));
  im = DrawOne(At(s, {1, 0, 0, 1, 200, 300}, {1, 1, 1, 0.5f}));
  EXPECT_PRED2(Same, Pixel(im, 250, 350), (RGB{128, 128, 191}));
}

// A large picture is kept as tiles; scaled and faded, they still meet without seams.
TEST_F(SdlRendererTest, LargeFadedPicturesDrawEvenlyAcrossTheirTiles) {
  Write("art/big.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='400' viewBox='0 0 600 400'>"
        "<rect x='50' y='40' width='500' height='320' fill='#ffffff'/></svg>");
  eng::Sprite s = SpriteOf("art/big.svg");
  s.sizePx = {600, 400};
  auto r = Make();
  for (float alpha : {1.f, 0.5f, 0.3f}) {
    r->BeginFrame(kClear);
    r->DrawSprite(At(s, {1.37f, 0, 0, 1.37f, 40, 100}, {1, 1, 1, alpha}));
    r->EndFrame();
    eng::Image im = Capture(*r);
    RGB want = Pixel(im, 400, 400);
    int expected = int(std::lround(255 * alpha));
    EXPECT_NEAR(want.r, expected, 5) << "alpha " << alpha;
    for (int x = 120; x < 780; x += 3)
      ASSERT_PRED2(Same, Pixel(im, x, 400), want) << "alpha " << alpha << " at x " << x;
    for (int y = 170; y < 580; y += 3)
      ASSERT_PRED2(Same, Pixel(im, 400, y), want) << "alpha " << alpha << " at y " << y;
    EXPECT_PRED2(Same, Pixel(im, 60, 120), kBackground) << "the empty border draws nothing";
  }
}

// Turned a little (a swaying title, a tilted photo), the tiles of a large
// picture still meet: no gap of background and no darker double-blended line.
TEST_F(SdlRendererTest, TurnedPicturesDrawEvenlyAcrossTheirTiles) {
  Write("art/big.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='400' viewBox='0 0 600 400'>"
        "<rect width='600' height='400' fill='#ffffff'/></svg>");
  eng::Sprite s = SpriteOf("art/big.svg");
  s.sizePx = {600, 400};
  auto r = Make();
  for (float degrees : {4.f, -7.f, 30.f}) {
    for (float alpha : {1.f, 0.5f}) {
      float a = degrees * 3.14159265f / 180, c = std::cos(a) * 1.1f, n = std::sin(a) * 1.1f;
      // Turned about the picture's centre, put at the screen's (400, 600).
      eng::Affine m{c, n, -n, c, 400 - (c * 300 - n * 200), 600 - (n * 300 + c * 200)};
      r->BeginFrame(kClear);
      r->DrawSprite(At(s, m, {1, 1, 1, alpha}));
      r->EndFrame();
      eng::Image im = Capture(*r);
      RGB want = Pixel(im, 400, 600);
      EXPECT_NEAR(want.r, int(std::lround(255 * alpha)), 5);
      // A cross through the middle passes every inner tile edge.
      for (int x = 250; x <= 550; ++x)
        ASSERT_PRED2(Same, Pixel(im, x, 600), want) << degrees << " deg, alpha " << alpha << " at x " << x;
      for (int y = 500; y <= 700; ++y)
        ASSERT_PRED2(Same, Pixel(im, 400, y), want) << degrees << " deg, alpha " << alpha << " at y " << y;
    }
  }
}

TEST_F(SdlRendererTest, FillAmountCropsFromTheLeftOrTheBottom) {
  struct Case {
    eng::FillMethod fill;
    float amount;
    eng::Vec2 drawn, empty;
  };
  const Case cases[] = {
      {eng::FillMethod::Horizontal, 0.25f, {215, 350}, {240, 350}},
      {eng::FillMethod::Vertical, 0.25f, {250, 390}, {250, 360}},
      {eng::FillMethod::Horizontal, 0, {-1, -1}, {205, 350}},
  };
  eng::Sprite s = SpriteOf("art/white.svg");
  for (const Case& c : cases) {
    eng::SpriteDraw d = At(s, {1, 0, 0, 1, 200, 300});
    d.fill = c.fill;
    d.fillAmount = c.amount;
    eng::Image im = DrawOne(d);
    if (c.drawn.x >= 0) {
      EXPECT_PRED2(Same, Pixel(im, int(c.drawn.x), int(c.drawn.y)), kWhiteRGB) << c.amount;
    }
    EXPECT_PRED2(Same, Pixel(im, int(c.empty.x), int(c.empty.y)), kBackground) << c.amount;
  }
}

TEST_F(SdlRendererTest, BrokenPicturesAndMatricesLogOnceAndDrawNothing) {
  Write("art/broken.svg", "this is not a picture");
  Write("art/body.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' <<<");
  eng::Sprite broken = SpriteOf("art/broken.svg"), missing = SpriteOf("art/missing.svg");
  eng::Sprite brokenBody = SpriteOf("art/body.svg");
  auto r = Make();
  for (int frame = 0; frame < 3; ++frame) {
    r->BeginFrame(kClear);
    r->DrawSprite(At(broken, {1, 0, 0, 1, 200, 300}));
    r->DrawSprite(At(brokenBody, {1, 0, 0, 1, 600, 300}));
    r->DrawSprite(At(missing, {2, 0, 0, 2, 400, 300}));
    // Runaway matrices are skipped or clamped, never handed to SDL as sizes.
    eng::Sprite white = SpriteOf("art/white.svg");
    r->DrawSprite(At(white, {std::nanf(""), 0, 0, 1, 0, 0}));
    r->DrawSprite(At(white, {0, 0, 0, 0, 0, 0}));
    r->DrawSprite(At(white, {1e7f, 0, 0, 1e7f, 1e5f, 1e5f}));
    r->DrawSprite(At(white, {1e7f, 0, 0, 1e7f, -5e8f, -5e8f}));
    r->EndFrame();
  }
  eng::Image im = Capture(*r);
  EXPECT_PRED2(Same, Pixel(im, 250, 350), kBackground);
  EXPECT_PRED2(Same, Pixel(im, 500, 400), kBackground);
  EXPECT_EQ(ErrorsAbout("art/broken.svg"), 1);
  EXPECT_EQ(ErrorsAbout("art/missing.svg"), 1);
  EXPECT_EQ(ErrorsAbout("art/body.svg: the SVG draws nothing"), 1);
}

TEST_F(SdlRendererTest, SecondRendererReadsRastersFromTheDiskCacheUntilTheFileChanges) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto frame = [&](plat::SdlRenderer& r) {
    r.BeginFrame(kClear);
    r.DrawSprite(At(s, {1, 0, 0, 1, 200, 300}));
    r.EndFrame();
    return Pixel(Capture(r), 250, 350);
  };
  {
    auto first = Make();
    EXPECT_PRED2(Same, frame(*first), kWhiteRGB);
    EXPECT_EQ(first->stats().rasterised, 1);
  }  // its raster is written out before it goes
  auto second = Make();
  EXPECT_PRED2(Same, frame(*second), kWhiteRGB);
  EXPECT_EQ(second->stats().rasterised, 0);
  EXPECT_EQ(second->stats().diskHits, 1);

  Write("art/white.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                         "<rect width='100' height='100' fill='#ff0000'/></svg>");
  auto third = Make();
  EXPECT_PRED2(Same, frame(*third), kRed);
  EXPECT_EQ(third->stats().rasterised, 1);
}

// Frames that begin alike start from the composed layer: every frame must look
// as it does drawn from scratch, through fades, a moving top sprite, clips and a
// backdrop that changes, and the layer must be used at all.
TEST_F(SdlRendererTest, ComposedFramesLookLikeFramesDrawnFromScratch) {
  eng::Sprite back = SpriteOf("art/white.svg"), quarters = SpriteOf("art/quarters.svg");
  auto draw = [&](plat::SdlRenderer& r, int frame) {
    r.BeginFrame(kClear);
    r.DrawSprite(At(back, {8, 0, 0, 6, 100, 200}, {0.2f, 0.6f, 0.4f, 1}));
    r.PushClip({0, 0}, {600, 900});
    r.DrawSprite(At(quarters, {3, 0, 0, 3, 150, 250}));
    r.PopClip();
    if (frame >= 6) r.DrawSprite(At(quarters, {2, 0, 0, 2, 500, 1200}));  // the backdrop grows
    float a = 0.2f + 0.1f * float(frame % 7);
    r.DrawSprite(At(quarters, {1, 0, 0, 1, 120.f + 25 * frame, 400}, {1, 1, 1, a}));
    r.EndFrame();
    return Capture(r);
  };
  // Frames drawn whole, where the composed layer serves.
  auto composed = Make(true, false), scratch = Make(false, false);
  size_t used = 0;
  for (int frame = 0; frame < 10; ++frame) {
    eng::Image a = draw(*composed, frame), b = draw(*scratch, frame);
    used = std::max(used, composed->composedDraws());
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
    EXPECT_LE(worst, 2) << "frame " << frame;
  }
  EXPECT_GE(used, 2u) << "the shared start of the frames was never composed";
  EXPECT_EQ(scratch->composedDraws(), 0u);
}

// Faded copies (made where SDL draws the fade) are memory like any raster,
// kept within a budget; a raster no frame draws any more leaves.
TEST_F(SdlRendererTest, FadedCopiesCountAndUnusedRastersLeave) {
  eng::Sprite s = SpriteOf("art/white.svg"), other = SpriteOf("art/quarters.svg");
  auto r = Make(true, true, /*ownLoops=*/false);
  auto frame = [&](const eng::Sprite& sp, float alpha) {
    r->BeginFrame(kClear);
    r->DrawSprite(At(sp, {1, 0, 0, 1, 200, 300}, {1, 1, 1, alpha}));
    r->EndFrame();
  };
  frame(s, 1);
  size_t plain = r->rasterBytes();
  EXPECT_GT(plain, 0u);
  frame(s, 0.5f);
  EXPECT_GT(r->rasterBytes(), plain) << "the faded copy is not counted";
  int loads = r->stats().rasterised + r->stats().diskHits;
  frame(s, 0.25f);  // a second level: a copy of its own
  size_t two = r->rasterBytes();
  EXPECT_NEAR(Pixel(Capture(*r), 250, 350).r, 64, 4);
  frame(s, 0.5f);
  EXPECT_EQ(r->rasterBytes(), two) << "a level drawn before was not kept";
  for (int level = 1; level < plat::TiledRaster::kFadeLevels; ++level) frame(s, float(level) / plat::TiledRaster::kFadeLevels);
  EXPECT_LE(r->rasterBytes(), 2 * plain + plat::TiledRaster::kFadeBytes) << "faded copies beyond their budget";
  EXPECT_EQ(r->stats().rasterised + r->stats().diskHits, loads) << "a new fade level loaded the picture again";
  for (int i = 0; i < 700; ++i) frame(other, 1);
  EXPECT_EQ(r->rasterCount(), 1u) << "the raster no frame drew stayed";
}

// A picture faded from its first frame (a dimming shade) keeps its pixels for the copies: it is not loaded twice.
TEST_F(SdlRendererTest, APictureFadedFromTheStartIsLoadedOnce) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto r = Make(true, true, /*ownLoops=*/false);
  r->BeginFrame(kClear);
  r->DrawSprite(At(s, {1, 0, 0, 1, 200, 300}, {1, 1, 1, 0.5f}));
  r->EndFrame();
  EXPECT_EQ(r->stats().rasterised + r->stats().diskHits, 1);
  EXPECT_NEAR(Pixel(Capture(*r), 250, 350).r, 128, 4);
}

// Our own loops fade as they blend: no faded copy is made, and every level
// looks as SDL draws it from the faded copy, faded draws composed into a layer
// (drawn by SDL, from copies of the parts) included.
TEST_F(SdlRendererTest, OwnLoopsFadeWithoutCopiesAsSdlDrawsTheCopies) {
  Write("art/soft.svg", kSoft);
  eng::Sprite soft = SpriteOf("art/soft.svg"), white = SpriteOf("art/white.svg"), moving = SpriteOf("art/quarters.svg");
  auto changes = Make(), composed = Make(true, false), sdl = Make(false, false, /*ownLoops=*/false), plain = Make();
  auto frame = [&](plat::SdlRenderer& r, float alpha, int step) {
    r.BeginFrame(kClear);
    r.DrawSprite(At(soft, {1, 0, 0, 1, 150, 250}, {1, 1, 1, alpha}));
    r.DrawSprite(At(white, {1, 0, 0, 1, 220, 300}, {1, 1, 1, alpha}));
    r.DrawSprite(At(moving, {1, 0, 0, 1, 120 + 10.f * step, 330}));
    r.EndFrame();
    return Capture(r);
  };
  size_t layered = 0;
  for (int level : {1, 2, 17, 32, 45, 62, 63}) {
    const float alpha = float(level) / plat::kFadeLevels;
    for (int step = 0; step < 3; ++step) {  // the same start again: the third frame composes it
      const eng::Image want = frame(*sdl, alpha, step);
      EXPECT_TRUE(frame(*changes, alpha, step).pixels == want.pixels) << "level " << level << ", changes only";
      EXPECT_TRUE(frame(*composed, alpha, step).pixels == want.pixels) << "level " << level << ", composed";
      layered = std::max(layered, composed->composedDraws());
    }
  }
  EXPECT_GE(layered, 2u) << "the faded draws were never composed";
  frame(*plain, 1, 0);
  EXPECT_EQ(changes->rasterBytes(), plain->rasterBytes()) << "faded copies or their pixels were kept";
  EXPECT_GT(sdl->rasterBytes(), plain->rasterBytes());
}

TEST_F(SdlRendererTest, NearbyScalesShareOneRaster) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto r = Make();
  r->BeginFrame(kClear);
  for (float k : {1.05f, 1.2f, 1.4f}) r->DrawSprite(At(s, {k, 0, 0, k, 200, 300}));
  r->EndFrame();
  EXPECT_EQ(r->stats().rasterised, 1);
  r->BeginFrame(kClear);
  for (float k : {1.05f, 1.5f, 1.4f}) r->DrawSprite(At(s, {k, 0, 0, k, 200, 300}));
  r->EndFrame();
  EXPECT_EQ(r->stats().rasterised, 2);
}

// Headless, draws are held to the frame's end; the frame goes on meanwhile
// (routines at its end, a scene switch) and may let go of a sprite it drew.
TEST_F(SdlRendererTest, ASpriteLetGoOfBeforeTheFrameEndsStillDrawsAsItWas) {
  auto r = Make();
  eng::Sprite sprite = SpriteOf("art/quarters.svg");
  r->BeginFrame(kClear);
  r->DrawSprite(At(sprite, {1, 0, 0, 1, 200, 300}));
  sprite = SpriteOf("art/missing.svg");  // where it lived, another sprite now
  r->EndFrame();
  EXPECT_PRED2(Same, Pixel(Capture(*r), 225, 325), kRed);
  EXPECT_EQ(ErrorsAbout("art/missing.svg"), 0);
}

TEST_F(SdlRendererTest, ClipCutsDrawingUntilPopped) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto r = Make();
  r->BeginFrame(kClear);
  r->PushClip({0, 0}, {250, test::kTestScreen.y});
  r->PushClip({240, 0}, test::kTestScreen);  // nested: only the overlap
  r->DrawSprite(At(s, {1, 0, 0, 1, 200, 300}));
  r->PopClip();
  r->PopClip();
  r->DrawSprite(At(s, {1, 0, 0, 1, 600, 300}));
  r->EndFrame();
  eng::Image im = Capture(*r);
  EXPECT_PRED2(Same, Pixel(im, 230, 350), kBackground);
  EXPECT_PRED2(Same, Pixel(im, 245, 350), kWhiteRGB);
  EXPECT_PRED2(Same, Pixel(im, 260, 350), kBackground);
  EXPECT_PRED2(Same, Pixel(im, 650, 350), kWhiteRGB);
}

TEST_F(SdlRendererTest, ShakeOffsetsTheFrameForAMoment) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto r = Make();
  auto squareMoved = [&] {
    r->BeginFrame(kClear);
    r->DrawSprite(At(s, {1, 0, 0, 1, 200, 300}));
    r->EndFrame();
    eng::Image im = Capture(*r);
    return !Same(Pixel(im, 200, 350), kWhiteRGB) || !Same(Pixel(im, 199, 350), kBackground) ||
           !Same(Pixel(im, 250, 300), kWhiteRGB) || !Same(Pixel(im, 250, 299), kBackground);
  };
  r->Shake(0.1f);  // six frames
  EXPECT_TRUE(squareMoved());
  for (int i = 0; i < 5; ++i) squareMoved();
  EXPECT_FALSE(squareMoved());
}

// A frame shown again is taken as drawn only where the output still holds the last one.
TEST_F(SdlRendererTest, AFrameShownAgainKeepsItsPixelsWhereTheOutputHoldsThem) {
  eng::Sprite s = SpriteOf("art/white.svg");
  auto draw = [&](plat::SdlRenderer& r) {
    r.BeginFrame(kClear);
    r.DrawSprite(At(s, {1, 0, 0, 1, 200, 300}));
    r.EndFrame();
  };
  auto r = Make();
  EXPECT_FALSE(r->RepeatFrame()) << "nothing shown yet";
  draw(*r);
  eng::Image shown = Capture(*r);
  ASSERT_TRUE(r->RepeatFrame());
  r->EndFrame();
  EXPECT_FALSE(r->drewWhole());
  EXPECT_TRUE(r->damage().empty());
  EXPECT_TRUE(Capture(*r).pixels == shown.pixels);
  r->Shake(0.1f);
  EXPECT_FALSE(r->RepeatFrame()) << "a shake moves the frame";

  auto whole = Make(true, false);  // an output drawn whole every frame
  draw(*whole);
  EXPECT_FALSE(whole->RepeatFrame());
}

TEST_F(SdlRendererTest, TextDrawsInsideItsBoxAndWraps) {
  if (plat::Fonts::Locate("sans").empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  auto r = Make();
  eng::TextDraw t;
  t.text = "Beautiful and perfect makeover";
  t.sizePx = 40;
  t.box = {300, 200};
  t.toScreen = {1, 0, 0, 1, 100, 100};
  t.color = {1, 1, 0, 1};
  r->BeginFrame(kClear);
  r->DrawText(t);
  r->EndFrame();
  eng::Image im = Capture(*r);
  int ink = 0, outside = 0, top = int(test::kTestScreen.y), bottom = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 600; ++x)
      if (!Near(Pixel(im, x, y), kBackground, 40)) {
        bool in = x >= 100 && x < 400 && y >= 100 && y < 300;
        (in ? ink : outside)++;
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_GT(ink, 500);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(bottom - top, 80) << "a line longer than the box wraps onto more lines";
}

// Glyphs do not shrink in step with the size: a line that only just fits its
// box at design size is a little wider than the box at some smaller scales (a
// pop-in, a zoom), and must not break there.
TEST_F(SdlRendererTest, ALineThatFitsItsBoxAtDesignSizeStaysOneLineAtEveryScale) {
  if (plat::Fonts::Locate("sans").empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  auto r = Make();
  eng::TextDraw t;
  t.text = "Perfect makeover";
  t.sizePx = 40;
  t.color = {1, 1, 0, 1};
  float width = r->MeasureTextWidth(t);
  ASSERT_GT(width, 0);
  t.box = {width + 2, 100};
  for (int percent = 30; percent <= 120; ++percent) {
    float scale = percent / 100.f;
    t.toScreen = {scale, 0, 0, scale, 100, 100};
    r->BeginFrame(kClear);
    r->DrawText(t);
    r->EndFrame();
    eng::Image im = Capture(*r);
    int top = im.height, bottom = -1;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < im.width; ++x)
        if (!Near(Pixel(im, x, y), kBackground, 40)) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(bottom, top) << "scale " << scale << ": nothing drawn";
    EXPECT_LT(bottom - top, 1.5f * t.sizePx * scale) << "scale " << scale << ": the line broke";
  }
}

// Each draw opens the face at its output size and measures it at its design
// size; far more sizes than the fonts kept open (counting, swaying texts)
// must all draw, the font in hand never closed under the draw.
TEST_F(SdlRendererTest, TextsOfManySizesInOneFrameAllDraw) {
  if (plat::Fonts::Locate("sans").empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  auto r = Make();
  eng::TextDraw t;
  t.text = "0";
  t.box = {200, 200};
  t.color = {1, 1, 0, 1};
  r->BeginFrame(kClear);
  for (int size = 20; size < 20 + 3 * int(plat::Fonts::kMaxOpen); ++size) {
    t.sizePx = float(size);
    t.toScreen = {0.5f, 0, 0, 0.5f, float(size % 12) * 60, float(size / 12) * 60};
    r->DrawText(t);
  }
  r->EndFrame();
  EXPECT_EQ(ErrorsAbout("text"), 0) << ::testing::PrintToString(eng::Log::Lines());
}

TEST_F(SdlRendererTest, ImagesDrawIntoTheirBoxAndBadOnesAreRefused) {
  auto rgb = std::make_shared<eng::Image>(eng::Image{2, 1, 3, {255, 0, 0, 0, 0, 255}, {}});
  auto rgba = std::make_shared<eng::Image>(eng::Image{1, 1, 4, {0, 255, 0, 255}, {}});
  auto bad = std::make_shared<eng::Image>(eng::Image{4, 4, 3, {1, 2, 3}, {}});
  auto r = Make();
  r->BeginFrame(kClear);
  r->DrawImage({rgb, {1, 0, 0, 1, 500, 500}, {100, 50}, {}});
  r->DrawImage({rgba, {1, 0, 0, 1, 700, 500}, {50, 50}, {}});
  r->DrawImage({bad, {1, 0, 0, 1, 800, 500}, {50, 50}, {}});
  r->EndFrame();
  eng::Image im = Capture(*r);
  EXPECT_PRED2(Same, Pixel(im, 510, 525), kRed);
  EXPECT_PRED2(Same, Pixel(im, 590, 525), kBlue);
  EXPECT_PRED2(Same, Pixel(im, 725, 525), kGreen);
  EXPECT_PRED2(Same, Pixel(im, 825, 525), kBackground);
  EXPECT_EQ(ErrorsAbout("4x4"), 1);
}

// A picture made in one place of memory, again and again, so a second one lives
// exactly where the first one did (its own control block elsewhere, as
// shared_ptr<T>(new T) has it).
alignas(eng::Image) unsigned char gSlot[sizeof(eng::Image)];
std::shared_ptr<eng::Image> InTheSlot(eng::Image image) {
  return {new (gSlot) eng::Image(std::move(image)), [](eng::Image* p) { p->~Image(); }};
}

// The album shows one photo after another: each new picture may be made at the
// address of one that has just gone, with the same pixel buffer, and must never
// be drawn from the raster cached for the old one.
TEST_F(SdlRendererTest, ANewPictureWhereAnOldOneLivedIsDrawnAsItself) {
  auto r = Make();
  auto frame = [&](const eng::ImageRef& image) {
    r->BeginFrame(kClear);
    r->DrawImage({image, {1, 0, 0, 1, 500, 500}, {100, 100}, {}});
    r->EndFrame();
    return Pixel(Capture(*r), 550, 550);
  };
  std::vector<unsigned char> red(16 * 16 * 4, 0);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  auto first = InTheSlot({16, 16, 4, std::move(red), {}});
  const eng::Image* address = first.get();
  EXPECT_PRED2(Same, frame(first), kRed);
  // The same buffer, now yellow: only the green channel differs, the red one is as before.
  std::vector<unsigned char> pixels = std::move(first->pixels);
  first.reset();
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i + 1] = 255;
  auto second = InTheSlot({16, 16, 4, std::move(pixels), {}});
  ASSERT_EQ(second.get(), address);
  EXPECT_PRED2(Same, frame(second), (RGB{255, 255, 0}));
}

// A frame like the last draws nothing; one with a change draws only around it.
TEST_F(SdlRendererTest, FramesDrawOnlyWhatChanged) {
  eng::Sprite back = SpriteOf("art/white.svg"), quarters = SpriteOf("art/quarters.svg");
  auto r = Make();
  auto frame = [&](float x) {
    r->BeginFrame(kClear);
    r->DrawSprite(At(back, {8, 0, 0, 12, 0, 0}, {0.2f, 0.6f, 0.4f, 1}));
    r->DrawSprite(At(quarters, {1, 0, 0, 1, x, 400}));
    r->EndFrame();
  };
  frame(100);
  EXPECT_TRUE(r->drewWhole());
  frame(100);
  EXPECT_FALSE(r->drewWhole());
  EXPECT_TRUE(r->damage().empty());
  frame(130);
  ASSERT_FALSE(r->drewWhole());
  ASSERT_EQ(r->damage().size(), 1u);
  SDL_Rect d = r->damage()[0];
  // The moved picture's old and new place, grown to the whole backdrop tiles
  // there (a scaled copy cannot be cut exactly).
  EXPECT_TRUE(d.x <= 100 && d.y <= 400 && d.x + d.w >= 230 && d.y + d.h >= 500);
  EXPECT_LE(d.w * d.h, 800 * 1200 / 20) << "more than the tiles around the picture";
  eng::Image im = Capture(*r);
  EXPECT_TRUE(Same(Pixel(im, 135, 410), kRed)) << Pixel(im, 135, 410);
  EXPECT_TRUE(Same(Pixel(im, 110, 410), RGB{51, 153, 102})) << "the old place shows the backdrop again";
}

}  // namespace

namespace {

// A shade over the screen: one colour, half see-through. The second form adds
// an empty rectangle, which draws nothing but is no longer known to be flat.
TEST_F(SdlRendererTest, AOneColourPictureStretchedOverTheScreenDrawsAsItsFullSizeRasterWould) {
  const std::string rect = "<rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#3A2B3F\" fill-opacity=\"0.69\"/>\n";
  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">\n";
  Write("art/shade.svg", head + rect + "</svg>\n");
  Write("art/shade_plain.svg", head + rect + "<rect width=\"0\" height=\"0\"/>\n</svg>\n");
  eng::Image shots[2];
  size_t bytes[2];
  for (int i = 0; i < 2; ++i) {
    eng::Sprite quarters = SpriteOf("art/quarters.svg"), shade = SpriteOf(i ? "art/shade_plain.svg" : "art/shade.svg");
    shade.sizePx = {8, 8};
    auto r = Make();
    r->BeginFrame(kClear);
    r->DrawSprite(At(quarters, {2, 0, 0, 2, 20, 30}));
    r->DrawSprite(At(shade, {97, 0, 0, 97, -13, -21}));  // past every edge of the screen
    r->EndFrame();
    shots[i] = Capture(*r);
    bytes[i] = r->rasterBytes();
  }
  EXPECT_TRUE(shots[0].pixels == shots[1].pixels);
  EXPECT_LT(bytes[0] * 4, bytes[1]) << "the flat shade was rasterised at the screen's size";
}

}  // namespace

namespace {

// Three pictures a frame where the budget holds two: they stay while drawn, and go once they are not.
TEST_F(SdlRendererTest, FramesThatNeedMoreThanTheBudgetKeepTheirRastersUntilTheyStopDrawingThem) {
  plat::SdlRendererOptions o;
  o.designSize = test::kTestScreen;
  o.contentDir = dir.str();
  o.textureBudgetBytes = 100'000;  // a 100 x 100 raster is 40,000 bytes
  auto r = plat::SdlRenderer::Create(o);
  ASSERT_TRUE(r);
  Write("art/white2.svg", kWhite);
  Write("art/white3.svg", kWhite);
  eng::Sprite a = SpriteOf("art/white.svg"), b = SpriteOf("art/white2.svg"), c = SpriteOf("art/white3.svg");
  for (int frame = 0; frame < 3; ++frame) {
    r->BeginFrame(kClear);
    for (const eng::Sprite* s : {&a, &b, &c}) r->DrawSprite(At(*s, {1, 0, 0, 1, 10, 10}));
    r->EndFrame();
  }
  EXPECT_EQ(r->stats().rasterised, 3) << "rasterised again every frame";
  for (int frame = 0; frame < 3; ++frame) {
    r->BeginFrame(kClear);
    r->DrawSprite(At(a, {1, 0, 0, 1, 10, 10}));
    r->EndFrame();
  }
  EXPECT_EQ(r->stats().rasterised, 3);
  EXPECT_LE(r->rasterBytes(), o.textureBudgetBytes) << "pictures no longer drawn stayed over the budget";
}

}  // namespace
