#pragma once
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

// Writes a frame's draws down, one line each with every value that decides its
// pixels, and hands each on to `next` (null: to nobody); texts are measured by
// `measure`, as a text field fits its text while it is drawn. A frame shown
// again as it was is checked against the same frame built anew this way.
class DrawRecorder : public IRenderer {
 public:
  DrawRecorder(IRenderer* next, IRenderer& measure) : next_(next), measure_(measure) {}
  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& d) override;
  void DrawText(const TextDraw& d) override;
  void DrawImage(const ImageDraw& d) override;
  void PushClip(Vec2 min, Vec2 max) override;
  void PopClip() override;
  void EndFrame() override;
  bool Capture(Image& out) override { return next_ && next_->Capture(out); }
  float MeasureTextWidth(const TextDraw& d) override { return measure_.MeasureTextWidth(d); }

  const std::vector<std::string>& lines() const { return lines_; }
  // The first line where the two differ ("" when they are alike).
  static std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

 private:
  IRenderer* next_;
  IRenderer& measure_;
  std::vector<std::string> lines_;
};

}  // namespace eng
