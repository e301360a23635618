/*
 * Writes the calls of a frame as lines of text and passes each call on to the next renderer, if
 * there is one, so that two frames can be compared line by line. BeginFrame starts the list anew;
 * the lines then stay as they are from EndFrame to the next BeginFrame. Textures and images appear
 * by address, so lines are comparable only within one run.
 */
#include "engine/render/DrawRecorder.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Assets.h"

namespace eng {

namespace {
// Floats in hexadecimal: exact, so any change at all shows.
std::string Num(float v) {
  // Compared as text, 0 and -0 count as different.
  char s[32];
  std::snprintf(s, sizeof s, "%a", static_cast<double>(v));
  return s;
}
std::string Of(Vec2 v) { return Num(v.x) + "," + Num(v.y); }
std::string Of(Color c) { return "rgba " + Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a); }
std::string Of(const Affine& m) {
  return "at " + Num(m.a) + "," + Num(m.b) + "," + Num(m.c) + "," + Num(m.d) + "," + Num(m.tx) + "," + Num(m.ty);
}
std::string Address(const void* p) {
  char s[32];
  std::snprintf(s, sizeof s, "%p", p);
  return s;
}
}  // namespace

void DrawRecorder::BeginFrame(Color clear) {
  lines_.assign(1, "clear " + Of(clear));
  if (next_) next_->BeginFrame(clear);
}

void DrawRecorder::DrawSprite(const SpriteDraw& d) {
  // The texture's address shows a swap that the path alone would hide. A draw without a sprite
  // still gets its line, which keeps later indices in step.
  std::string what = d.sprite ? d.sprite->path + " " + Address(d.sprite->texture.get()) : "no sprite";
  lines_.push_back("sprite " + what + " " + Of(d.toScreen) + " " + Of(d.color) + " fill " +
                   std::to_string(int(d.fill)) + " " + Num(d.fillAmount));
  if (next_) next_->DrawSprite(d);
}

void DrawRecorder::DrawText(const TextDraw& d) {
  lines_.push_back("text \"" + d.text + "\" " + d.font + " " + Num(d.sizePx) + " " + Of(d.color) + " align " +
                   std::to_string(int(d.align)) + " " + Of(d.toScreen) + " box " + Of(d.box));
  if (next_) next_->DrawText(d);
}

void DrawRecorder::DrawImage(const ImageDraw& d) {
  lines_.push_back("image " + Address(d.image.get()) + " " + Of(d.toScreen) + " box " + Of(d.box) + " " + Of(d.color));
  if (next_) next_->DrawImage(d);
}

void DrawRecorder::PushClip(Vec2 min, Vec2 max) {
  lines_.push_back("clip " + Of(min) + " " + Of(max));
  if (next_) next_->PushClip(min, max);
}

void DrawRecorder::PopClip() {
  lines_.push_back("unclip");
  if (next_) next_->PopClip();
}

void DrawRecorder::EndFrame() {
  if (next_) next_->EndFrame();
}

std::string DrawRecorder::FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // Stops at the end of the shorter list, so the lengths may differ: {p, q} against {p} stops at
  // index 1 and gives "draw 1: q against (none)". In recorded frames index 0 is the clear line.
  auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia == a.end() && ib == b.end()) return "";
  std::string at = "draw " + std::to_string(ia - a.begin()) + ": ";
  return at + (ia == a.end() ? "(none)" : *ia) + " against " + (ib == b.end() ? "(none)" : *ib);
}

}  // namespace eng
