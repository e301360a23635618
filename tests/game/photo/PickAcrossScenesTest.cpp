// A pick from the shipped dress-up scene through the desktop gallery: answered
// in time it fills the picture slot; answered after the player left the scene
// it is dropped at the main-thread drain instead of reaching a destroyed screen.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ImageCodec.h"
#include "game/GameTypes.h"
#include "game/photo/TakeScreenshot_Dressup.h"
#include "platform/gallery/DesktopGallery.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(PickAcrossScenes, AnAnswerAfterTheSceneWentIsDroppedOneInTimeFillsTheSlot) {
  eng::Log::SetEcho(false);
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  eng::TypeRegistry::Instance().ResetAllStatics();
  test::TempDir dir;
  // The gallery posts to the world's queue, and goes before the world, after the world's objects.
  struct Stage {
    explicit Stage(const std::string& pictures)
        : world(test::SourceDir() + "/content", "", {.gallery = &gallery}),
          gallery({pictures, false}, world.mainThread()) {}
    ~Stage() { world.DestroyAll(); }
    eng::Engine world;
    plat::DesktopGallery gallery;
  } stage(dir / "Pictures");
  eng::Engine& world = stage.world;
  plat::DesktopGallery& gallery = stage.gallery;
  eng::Image picture;
  picture.width = 30;
  picture.height = 20;
  picture.channels = 3;
  picture.pixels.assign(30 * 20 * 3, 200);
  std::string error;
  ASSERT_TRUE(eng::WritePng(picture, dir / "pick.png", error)) << error;

  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left the scene" : "stayed");
    ASSERT_TRUE(world.LoadSceneNow("06_Dressup"));
    world.Step(1.f / 60);
    auto* shot = world.FindObjectOfType<game::TakeScreenshot_Dressup>();
    ASSERT_NE(shot, nullptr);
    eng::Ref<eng::UIImage> slot = shot->ScreenImg;
    shot->GetFromGaller();
    world.Step(1.f / 60);
    if (leave) {
      ASSERT_TRUE(world.LoadSceneNow("02_MainMenu"));
    }
    eng::Log::Clear();
    gallery.AnswerPick(dir / "pick.png");
    world.Step(1.f / 60);
    world.Step(1.f / 60);
    if (leave) {
      EXPECT_FALSE(eng::Log::Contains("Image path")) << "the answer must not reach the gone screen";
      EXPECT_FALSE(slot);
    } else {
      ASSERT_TRUE(slot);
      EXPECT_TRUE(slot->gameObject()->activeSelf());
      ASSERT_TRUE(slot->sprite && slot->sprite->texture);
      EXPECT_EQ(slot->sprite->texture->width, 30);
    }
  }
}

}  // namespace
