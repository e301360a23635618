// The screen is the size the world is given, not a size of the engine's own:
// canvas layout, the camera and the pointer all follow it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UITestKit.h"

namespace {

class DesignSizeTest : public uitest::UITest, public ::testing::WithParamInterface<eng::Vec2> {};

TEST_P(DesignSizeTest, CanvasCameraAndPointerUseTheScreenTheWorldIsGiven) {
  const eng::Vec2 screen = GetParam();
  const eng::Vec2 centre = screen * 0.5f;
  world.rendering().SetDesignSize(screen);

  // A 100 px button at the canvas origin sits on the screen centre and takes a tap there.
  eng::GameObject* o = Child(MakeCanvas(), "Button");
  eng::UIImage* image = Add<eng::UIImage>(o, {100, 100});
  int clicks = 0;
  o->AddComponent<eng::Button>()->AddListener(o, [&] { ++clicks; });
  Frames(1);
  eng::Bounds b = image->ScreenBounds();
  EXPECT_EQ(b.min, (centre - eng::Vec2{50, 50}));
  EXPECT_EQ(b.max, (centre + eng::Vec2{50, 50}));
  Tap(centre);
  EXPECT_EQ(clicks, 1);

  // The camera's view is twice its size high, centred on it, as wide as the screen's shape makes it.
  eng::GameObject* cam = world.CreateObject("Camera");
  cam->transform().localPosition = {0, 0, -10};
  eng::Camera* camera = cam->AddComponent<eng::Camera>();
  camera->orthographicSize = 5;
  EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), centre);
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 5, 0}).y, 0);
  EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({0, 0}).x, -5 * screen.x / screen.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignSizeTest, ::testing::Values(eng::Vec2{800, 1200}, eng::Vec2{640, 360}),
                         [](const auto& info) {
                           return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

}  // namespace
