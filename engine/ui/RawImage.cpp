/*
 * Draws a run-time picture stretched over its rectangle, skipping it without a texture or visible
 * alpha.
 */
#include "engine/ui/RawImage.h"

namespace eng {

void RawImage::Draw(IRenderer& out, const Affine& spaceToScreen) {
  Color c = DrawColor();
  if (!texture || c.a <= 0) return;
  ImageDraw d;
  d.image = texture;
  d.toScreen = RectToScreen(spaceToScreen);
  d.box = size;
  d.color = c;
  out.DrawImage(d);
}

}  // namespace eng
