/*
 * Draws one image into a recording renderer and checks what reaches it: the fill method and
 * amount, and the transform from sprite pixels to the screen. A frame is run before each Draw. The
 * sprite is half the image's size each way, so a mix-up between sprite pixels and canvas units
 * would show in the corners.
 */
#include "engine/ui/UIImage.h"

#include <memory>

#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/UITestKit.h"

namespace uitest {
namespace {

class UIImageTest : public UITest {
 protected:
  eng::UIImage* Bar() {
    auto* o = Child(MakeCanvas(), "Bar", {100, 0});
    auto* img = Add<eng::UIImage>(o, {400, 40});
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->sizePx = {200, 20};
    sprite_ = sprite;
    img->sprite = sprite;
    return img;
  }
  eng::SpriteRef sprite_;
};

TEST_F(UIImageTest, FillAmountIsClampedAndAFilledImageIsDrawnCropped) {
  eng::UIImage* bar = Bar();
  bar->type = eng::ImageType::Filled;
  RecordingRenderer out;
  struct Case {
    float set, want;
  } cases[] = {{0.25f, 0.25f}, {1.7f, 1.f}, {-3.f, 0.f}};
  for (auto c : cases) {
    bar->SetFillAmount(c.set);
    EXPECT_EQ(bar->fillAmount(), c.want) << c.set;
    Frames(1);
    world.rendering().Draw(out);
    // One recorder serves all three rounds, so each Draw must leave just its own sprite in the
    // list. An amount of 0 still records a draw.
    ASSERT_EQ(out.sprites.size(), 1u);
    EXPECT_EQ(out.sprites[0].fill, eng::FillMethod::Horizontal);
    EXPECT_EQ(out.sprites[0].fillAmount, c.want);
  }
  // Growing past full stops at exactly 1, as a loading bar relies on.
  bar->SetFillAmount(0.95f);
  bar->SetFillAmount(bar->fillAmount() + 0.1f);
  EXPECT_EQ(bar->fillAmount(), 1.f);
}

TEST_F(UIImageTest, DrawnOverItsRectangleCentredOnTheObject) {
  eng::UIImage* img = Bar();
  RecordingRenderer out;
  Frames(1);
  world.rendering().Draw(out);
  ASSERT_EQ(out.sprites.size(), 1u);
  const eng::SpriteDraw& d = out.sprites[0];
  EXPECT_EQ(d.fill, eng::FillMethod::None);  // a simple image ignores its fill amount
  // Sprite pixel (0, 0) is the rectangle's top-left: canvas (100 - 200, 20); the far corner (300, -20).
  EXPECT_EQ(d.toScreen.Apply({0, 0}), Screen(-100, 20));
  EXPECT_EQ(d.toScreen.Apply({200, 20}), Screen(300, -20));
  // Takes the size from the sprite's pixels, replacing 400 by 40.
  img->SetNativeSize();
  EXPECT_EQ(img->size, (eng::Vec2{200, 20}));
}

}  // namespace
}  // namespace uitest
