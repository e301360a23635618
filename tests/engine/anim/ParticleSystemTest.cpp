/*
 * Plays, stops and clears particle systems and checks the particle counts, flight and sprites that
 * result. The fixture configures a system on a detached object, begins it, and steps the world in
 * frames of 1/60 s. Drawing goes to a renderer that only stores sprites, so positions, sizes and
 * colours can be compared without a screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimProbe.h"

namespace {

// Keeps the sprite draws of one frame.
class DrawRecorder : public eng::IRenderer {
 public:
  std::vector<eng::SpriteDraw> sprites;
  void BeginFrame(eng::Color) override {}
  void DrawSprite(const eng::SpriteDraw& d) override { sprites.push_back(d); }
  void DrawText(const eng::TextDraw&) override {}
  void DrawImage(const eng::ImageDraw&) override {}
  void PushClip(eng::Vec2, eng::Vec2) override {}
  void PopClip() override {}
  void EndFrame() override {}
  bool Capture(eng::Image&) override { return false; }
};

class ParticleSystemTest : public animtest::AnimTest {
 protected:
  // The object is begun last, so the component wakes with these settings already in place and does
  // not play by itself. Each test calls Play when it is ready.
  eng::ParticleSystem* Make(const std::string& name, eng::Vec3 at) {
    eng::GameObject* o = world.CreateDetached(name);
    o->transform().localPosition = at;
    auto* p = o->AddComponent<eng::ParticleSystem>();
    p->sprite = sprite;
    p->playOnAwake = false;
    p->rateOverTime = 0;
    p->bursts = {{0, 30}, {0.5f, 5}};
    p->maxParticles = 32;
    p->startLifetime = {0.8f, 1.2f};
    p->startSpeed = {1, 3};
    p->spread = 360;
    p->gravity = {0, -2};
    p->startColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    p->fadeOut = true;
    p->seed = 42;
    world.Begin({o});
    return p;
  }
  std::vector<eng::SpriteDraw> Drawn(eng::ParticleSystem* p) {
    DrawRecorder out;
    p->Draw(out, eng::Affine{});
    return out.sprites;
  }
  std::shared_ptr<eng::Sprite> sprite = std::make_shared<eng::Sprite>(eng::Sprite{"art/dot.svg", {100, 50}});
};

TEST_F(ParticleSystemTest, BurstsAreCappedDeterministicAndLiveOutTheirLives) {
  auto* a = Make("A", {2, 1, 0});
  auto* b = Make("B", {2, 1, 0});
  a->Play();
  b->Play();
  EXPECT_EQ(a->particleCount(), 30) << "the burst at 0 comes out on Play";
  // 30 frames are 0.5 s, less than the shortest life of 0.8 s. The first 30 particles are still
  // flying, so only 2 of the 5 new ones fit under 32.
  Frames(30);
  EXPECT_EQ(a->particleCount(), 32) << "the burst at 0.5 s stops at maxParticles";
  auto da = Drawn(a), db = Drawn(b);
  ASSERT_EQ(da.size(), 32u);
  for (size_t i = 0; i < da.size(); ++i) {
    EXPECT_EQ(da[i].toScreen.tx, db[i].toScreen.tx) << "same seed, same flight";
    EXPECT_TRUE(da[i].color.r == 1 || da[i].color.g == 1) << "a colour from the list";
    if (i < 30) {
      EXPECT_LT(da[i].color.a, 1) << "the first burst is fading over its life";
    }
  }
  a->Stop();
  EXPECT_TRUE(a->isPlaying()) << "particles in flight finish";
  // The longest life is 1.2 s, or 72 frames, so 73 outlast even a particle born just before Stop.
  Frames(73);
  EXPECT_EQ(a->particleCount(), 0);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying()) << "a non-looping cycle ends once its particles are gone";
}

TEST_F(ParticleSystemTest, PlayingAgainWhileEmittingStartsANewCycle) {
  auto* p = Make("P", {0, 0, 0});
  p->maxParticles = 100;
  p->Play();
  Frames(6);
  p->Play();
  EXPECT_EQ(p->particleCount(), 60) << "a second burst at once, the first still flying";
  // This is 33 frames after the first Play but 27 (0.45 s) after the second. A clock still running
  // from the first would already have added 5.
  Frames(27);
  EXPECT_EQ(p->particleCount(), 60) << "the burst at 0.5 s counts from the new start";
  Frames(3);
  EXPECT_EQ(p->particleCount(), 65);
}

TEST_F(ParticleSystemTest, DrawsTheSpriteCentredOnTheParticleAtItsSize) {
  auto* p = Make("P", {2, 1, 0});
  p->bursts = {{0, 1}};
  p->startSpeed = {0, 0};
  p->gravity = {0, 0};
  p->startSize = {0.5f, 0.5f};
  p->fadeOut = false;
  p->Play();
  auto d = Drawn(p);
  ASSERT_EQ(d.size(), 1u);
  eng::Vec2 centre = d[0].toScreen.Apply({50, 25});
  EXPECT_NEAR(centre.x, 2, 1e-5f);
  EXPECT_NEAR(centre.y, 1, 1e-5f);
  // The sprite is 100 wide and 50 high, so a size of 0.5 needs a scale of 0.005.
  EXPECT_NEAR(d[0].toScreen.ScaleX() * 100, 0.5f, 1e-5f) << "the longer side is the particle's size";
}

TEST_F(ParticleSystemTest, LoopingEmitsAtItsRateAndClearEmpties) {
  auto* p = Make("L", {0, 0, 0});
  p->bursts.clear();
  p->rateOverTime = 20;
  p->loop = true;
  p->duration = 0.25f;
  p->startLifetime = {10, 10};
  p->maxParticles = 1000;
  p->Play();
  // One second spans four cycles of 0.25 s. At 20 a second, with lives of 10 s, about 20 particles
  // are out and none has died.
  Frames(60);
  EXPECT_NEAR(p->particleCount(), 20, 1);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isPlaying()) << "still emitting";
}

}  // namespace
