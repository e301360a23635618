#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class Font { Sans, SansBold, Display };
const std::vector<std::pair<const char*, Font>>& EnumNames(Font);
const char* FontName(Font f);
// Scene names of the text alignments.
const std::vector<std::pair<const char*, TextAlign>>& EnumNames(TextAlign);

// A line or block of text laid into the rectangle.
class Text : public Graphic {
 public:
  std::string text;
  Font font = Font::Sans;
  float fontSize = 48;
  TextAlign alignment = TextAlign::Center;

  void Draw(IRenderer& out, const Affine& spaceToScreen) override;
  static void Describe(TypeBuilder<Text>& t);
};

}  // namespace eng
