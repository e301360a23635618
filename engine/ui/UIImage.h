#pragma once
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
const std::vector<std::pair<const char*, ImageType>>& EnumNames(ImageType);
// Scene names of the fill directions a filled image offers.
const std::vector<std::pair<const char*, FillMethod>>& EnumNames(FillMethod);

// A sprite drawn into the rectangle; a filled image shows only a share of it
// (progress bars). Registered as "Image" (eng::Image is a picture in memory).
class UIImage : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;

  float fillAmount() const { return std::clamp(fillAmount_, 0.f, 1.f); }
  void SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.f, 1.f); }
  // The rectangle takes the sprite's own size in pixels.
  void SetNativeSize();
  void Draw(IRenderer& out, const Affine& spaceToScreen) override;

  static void Describe(TypeBuilder<UIImage>& t);

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
