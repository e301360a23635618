/*
 * Draws a sprite into the component's rectangle, whole or partly filled, and names its enums and
 * fields for scene files. Draw settles the target rectangle first, then hands a textured sprite to
 * DrawImage and any other to DrawSprite with the fill settings.
 */
#include "engine/ui/UIImage.h"

namespace eng {

const std::vector<std::pair<const char*, ImageType>>& EnumNames(ImageType) {
  static const std::vector<std::pair<const char*, ImageType>> names = {{"Simple", ImageType::Simple},
                                                                      {"Filled", ImageType::Filled}};
  return names;
}

const std::vector<std::pair<const char*, FillMethod>>& EnumNames(FillMethod) {
  // FillMethod::None has no scene name; Draw picks it for images that are not Filled.
  static const std::vector<std::pair<const char*, FillMethod>> names = {{"Horizontal", FillMethod::Horizontal},
                                                                       {"Vertical", FillMethod::Vertical}};
  return names;
}

void UIImage::Describe(TypeBuilder<UIImage>& t) {
  t.Field("sprite", &UIImage::sprite)
      .Field("imageType", &UIImage::type)  // "type" names the component itself in scene files
      .Field("fillMethod", &UIImage::fillMethod)
      .Field("fillAmount", &UIImage::fillAmount_)
      .Field("preserveAspect", &UIImage::preserveAspect);
}

void UIImage::SetNativeSize() {
  if (sprite) size = sprite->sizePx;
}

void UIImage::Draw(IRenderer& out, const Affine& spaceToScreen) {
  Color c = DrawColor();
  if (!sprite || c.a <= 0) return;
  Vec2 rect = size;
  if (preserveAspect && sprite->sizePx.x > 0 && sprite->sizePx.y > 0) {
    // Largest rectangle of the sprite's shape that fits, centred.
    float k = std::min(size.x / sprite->sizePx.x, size.y / sprite->sizePx.y);
    // A 200x100 sprite in a 100x100 rectangle gets k = min(0.5, 1) = 0.5 and is drawn at 100x50.
    rect = sprite->sizePx * k;
  }
  if (sprite->texture) {
    out.DrawImage({sprite->texture, BoxToScreen(spaceToScreen, sprite->sizePx, rect), sprite->sizePx, c});
    return;
  }
  SpriteDraw d;
  d.sprite = sprite.get();
  d.toScreen = BoxToScreen(spaceToScreen, sprite->sizePx, rect);
  d.color = c;
  d.fill = type == ImageType::Filled ? fillMethod : FillMethod::None;
  // Scene loading writes fillAmount_ directly, so the getter's clamp matters here: a stored 1.5
  // draws as 1.
  d.fillAmount = type == ImageType::Filled ? fillAmount() : 1.f;
  out.DrawSprite(d);
}

}  // namespace eng
