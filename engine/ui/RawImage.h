#pragma once
#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A picture made at run time (a capture, a downloaded or picked image) stretched over the rectangle.
class RawImage : public Graphic {
 public:
  ImageRef texture;  // set from code; pictures from files are sprites

  void Draw(IRenderer& out, const Affine& spaceToScreen) override;
};

}  // namespace eng
