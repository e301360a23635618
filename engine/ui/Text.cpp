/*
 * Holds the scene names of fonts and alignments and hands a text with its box, style and transform
 * to the renderer. Empty or fully transparent text is not drawn.
 */
#include "engine/ui/Text.h"

namespace eng {

// The unnamed parameter only selects the overload; its value is not read.
const std::vector<std::pair<const char*, Font>>& EnumNames(Font) {
  static const std::vector<std::pair<const char*, Font>> names = {
      {"sans", Font::Sans}, {"sans-bold", Font::SansBold}, {"display", Font::Display}};
  return names;
}

const char* FontName(Font f) {
  for (auto& [name, value] : EnumNames(Font{}))
    if (value == f) return name;
  // A value outside the table is drawn as plain sans.
  return "sans";
}

const std::vector<std::pair<const char*, TextAlign>>& EnumNames(TextAlign) {
  static const std::vector<std::pair<const char*, TextAlign>> names = {
      {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
  return names;
}

void Text::Describe(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment);
}

void Text::Draw(IRenderer& out, const Affine& spaceToScreen) {
  Color c = DrawColor();
  if (text.empty() || c.a <= 0) return;
  TextDraw d;
  d.text = text;
  d.font = FontName(font);
  d.sizePx = fontSize;
  d.color = c;
  d.align = alignment;
  // The box keeps its unscaled size, and any scaling lies in the transform.
  d.toScreen = RectToScreen(spaceToScreen);
  d.box = size;
  out.DrawText(d);
}

}  // namespace eng
