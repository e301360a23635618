// Frames drawn only where they changed look exactly like frames drawn from
// scratch, frames drawn by our own pixel loops exactly like SDL's, and frames
// whose pictures were made ahead on other threads like frames that made them
// in turn: the shipped screens, played for a while, compared frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/DesignSize.h"
#include "game/GameTypes.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// Hands every draw to two renderers: one drawing changes only, one every frame whole.
class Both : public eng::IRenderer {
 public:
  Both(plat::SdlRenderer& changes, plat::SdlRenderer& whole) : a_(changes), b_(whole) {}
  void BeginFrame(eng::Color clear) override { a_.BeginFrame(clear), b_.BeginFrame(clear); }
  void DrawSprite(const eng::SpriteDraw& d) override { a_.DrawSprite(d), b_.DrawSprite(d); }
  void DrawText(const eng::TextDraw& d) override { a_.DrawText(d), b_.DrawText(d); }
  void DrawImage(const eng::ImageDraw& d) override { a_.DrawImage(d), b_.DrawImage(d); }
  void PushClip(eng::Vec2 min, eng::Vec2 max) override { a_.PushClip(min, max), b_.PushClip(min, max); }
  void PopClip() override { a_.PopClip(), b_.PopClip(); }
  void EndFrame() override { a_.EndFrame(), b_.EndFrame(); }
  void SkipFrame() override { a_.SkipFrame(), b_.SkipFrame(); }
  bool Capture(eng::Image& out) override { return a_.Capture(out); }
  bool ReadScreen(eng::Image& out) override {
    eng::Image other;
    bool read = a_.ReadScreen(out);
    return b_.ReadScreen(other) && read;
  }
  float MeasureTextWidth(const eng::TextDraw& d) override { return a_.MeasureTextWidth(d); }

 private:
  plat::SdlRenderer &a_, &b_;
};

class DrawChangesOnlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    eng::TypeRegistry::Instance().ResetAllStatics();
    sdl_ = std::make_unique<plat::SdlApp>(false);
    ASSERT_TRUE(sdl_->ok());
    Use(Make(true, true), Make(false, true));
  }

  void Use(std::unique_ptr<plat::SdlRenderer> a, std::unique_ptr<plat::SdlRenderer> b) {
    changes_ = std::move(a);
    whole_ = std::move(b);
    ASSERT_TRUE(changes_ && whole_);
    both_ = std::make_unique<Both>(*changes_, *whole_);
  }

  std::unique_ptr<plat::SdlRenderer> Make(bool changesOnly, bool ownLoops, bool ahead = true) {
    plat::SdlRendererOptions o;
    o.rasteriseAhead = ahead;
    o.designSize = game::kDesignSize;
    o.contentDir = content_;
    o.drawChangesOnly = changesOnly;
    o.composeStaticLayers = changesOnly;  // the other draws each frame from its first draw
    o.ownPixelLoops = ownLoops;
    return plat::SdlRenderer::Create(o);
  }

  void PlayShippedScreens(int minPartial) {
    eng::Engine world(content_, "", {.renderer = both_.get()});
    world.rendering().SetDesignSize(game::kDesignSize);
    int partial = 0;
    for (const char* scene : {"02_MainMenu", "04_CharacterSelection", "05_Spa", "06_Dressup"}) {
      SCOPED_TRACE(scene);
      ASSERT_TRUE(world.LoadSceneNow(scene));
      partial += PlayAndCompare(world, 40);
    }
    EXPECT_GE(partial, minPartial) << "hardly a frame drew only what changed";
  }

  // Plays `frames` frames of the world, comparing every one; the frames that drew only a part.
  int PlayAndCompare(eng::Runtime& world, int frames) {
    int partial = 0;
    for (int i = 0; i < frames; ++i) {
      world.Step(1.f / 60);
      both_->EndFrame();
      eng::Image a, b;
      EXPECT_TRUE(changes_->Capture(a) && whole_->Capture(b));
      if (a.pixels != b.pixels) {
        ADD_FAILURE() << "frame " << i << " differs from the frame drawn the other way";
        return partial;
      }
      partial += changes_->drewWhole() ? 0 : 1;
    }
    return partial;
  }

  std::string content_ = std::string(MAKEOVER_SOURCE_DIR) + "/content";
  std::unique_ptr<plat::SdlApp> sdl_;
  std::unique_ptr<plat::SdlRenderer> changes_, whole_;
  std::unique_ptr<Both> both_;
};

TEST_F(DrawChangesOnlyTest, ShippedScreensLookAlikeDrawnEitherWay) { PlayShippedScreens(41); }

// Changes only through our loops against whole frames through SDL's.
TEST_F(DrawChangesOnlyTest, OwnPixelLoopsDrawWhatSdlDraws) {
  Use(Make(true, true), Make(false, false));
  PlayShippedScreens(0);
}

// Pictures rasterised side by side before a frame draws them, against each made as its draw comes.
TEST_F(DrawChangesOnlyTest, PicturesMadeAheadDrawWhatPicturesMadeInTurnDraw) {
  Use(Make(true, true, true), Make(true, true, false));
  PlayShippedScreens(0);
}

}  // namespace
