#pragma once
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace eng {

// Screen space is the game's design resolution (RenderSystem::designSize), origin top-left, y down.

enum class FillMethod { None, Horizontal, Vertical };

struct SpriteDraw {
  const Sprite* sprite = nullptr;
  // Maps the sprite's own pixels (origin top-left, y down, 0..sizePx) to screen pixels.
  Affine toScreen;
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0..1, the visible share from the left (or bottom)
};

enum class TextAlign { Left, Center, Right };

struct TextDraw {
  std::string text;
  std::string font = "sans";  // "sans", "sans-bold" or "display"
  float sizePx = 48;          // at design size
  Color color;
  TextAlign align = TextAlign::Center;
  Affine toScreen;  // maps the text box (origin top-left, y down, 0..box) to screen pixels
  Vec2 box{100, 50};
};

struct ImageDraw {
  // Shared, not a bare address: a cache of the picture's raster must tell a new
  // picture at a reused address from the one it was made from.
  ImageRef image;
  Affine toScreen;  // maps the box (origin top-left, y down, 0..box) to screen pixels
  Vec2 box;
  Color color;
};

// What the engine draws through; the desktop backend is SDL, tests use a recorder.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void BeginFrame(Color clear) = 0;
  virtual void DrawSprite(const SpriteDraw& d) = 0;
  virtual void DrawText(const TextDraw& d) = 0;
  virtual void DrawImage(const ImageDraw& d) = 0;
  // Later draws are cut to this screen rectangle until PopClip.
  virtual void PushClip(Vec2 min, Vec2 max) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;
  // A frame passed without being drawn; a renderer that counts frames (a shake) moves on.
  virtual void SkipFrame() {}
  // This frame's draws would be the last frame's, from the same BeginFrame: a
  // renderer whose output still shows that frame takes it as drawn and returns
  // true (EndFrame then presents nothing new); false, and the frame is drawn.
  virtual bool RepeatFrame() { return false; }
  // The frame drawn so far as RGB at design size; false when capture is impossible.
  virtual bool Capture(Image& out) = 0;
  // The frame drawn so far as RGB at the output's own pixel size (a photo of the screen).
  virtual bool ReadScreen(Image& out) { return Capture(out); }
  // A photo at design size whatever the output's size: the draws up to
  // EndPhoto go to a picture of their own. False when the output is at design
  // size already, or cannot draw elsewhere: ReadScreen then serves.
  virtual bool BeginPhoto(Color clear) { (void)clear; return false; }
  // The photo as RGB; false when it could not be read.
  virtual bool EndPhoto(Image& out) { (void)out; return false; }
  // Width in design pixels of one line of `d.text`; negative when the renderer cannot tell.
  virtual float MeasureTextWidth(const TextDraw& d) { (void)d; return -1; }
};

}  // namespace eng
