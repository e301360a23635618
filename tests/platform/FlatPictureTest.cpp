/*
 * Runs plat::IsFlatPicture over a table of small SVG texts and checks the verdict on each. A Case
 * supplies the elements between the svg tags and may replace the opening tag; the test body joins
 * them with a closing tag, and prints the joined text when the verdict is wrong.
 */
#include "platform/sdl/FlatPicture.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  // Becomes the test's name through the lambda at the end of the table, so it must be unique there
  // and hold only letters, digits and underscores.
  const char* what;
  const char* body;  // between the svg tags
  bool flat;
  // Used by the cases that give no fourth value. Its viewBox starts at 0 0 and measures 8 by 8, so
  // a rect 8 by 8 without x and y fills it exactly, while a height of 7.5 leaves half a unit bare.
  const char* root = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">";
};

class FlatPictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(FlatPictureTest, OnlyOneRectangleFillingTheViewBoxWithAPlainColourIsFlat) {
  std::string svg = std::string(GetParam().root) + "\n" + GetParam().body + "\n</svg>\n";
  EXPECT_EQ(plat::IsFlatPicture(svg), GetParam().flat) << svg;
}

INSTANTIATE_TEST_SUITE_P(
    Svgs, FlatPictureTest,
    ::testing::Values(
        Case{"shade", "<rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#3A2B3F\" fill-opacity=\"0.69\"/>", true},
        Case{"no_position", "<rect width=\"8\" height=\"8\" fill=\"#fff\"/>", true},
        Case{"short", "<rect width=\"8\" height=\"7.5\" fill=\"#fff\"/>", false},
        Case{"moved", "<rect x=\"1\" width=\"8\" height=\"8\" fill=\"#fff\"/>", false},
        Case{"gradient", "<rect width=\"8\" height=\"8\" fill=\"url(#g)\"/>", false},
        Case{"stroked", "<rect width=\"8\" height=\"8\" fill=\"#fff\" stroke=\"#000\"/>", false},
        Case{"rounded", "<rect width=\"8\" height=\"8\" rx=\"2\" fill=\"#fff\"/>", false},
        Case{"no_fill", "<rect width=\"8\" height=\"8\"/>", false},
        Case{"two", "<rect width=\"8\" height=\"8\" fill=\"#fff\"/><rect width=\"1\" height=\"1\" fill=\"#000\"/>", false},
        Case{"circle", "<circle cx=\"4\" cy=\"4\" r=\"8\" fill=\"#fff\"/>", false},
        Case{"offset_view", "<rect width=\"8\" height=\"8\" fill=\"#fff\"/>", false,
             "<svg width=\"8\" height=\"8\" viewBox=\"1 0 8 8\">"},
        Case{"group", "<rect width=\"8\" height=\"8\" fill=\"#fff\"/>", false,
             "<svg width=\"8\" height=\"8\" viewBox=\"0 0 8 8\" transform=\"rotate(3)\">"},
        Case{"cut_short", "<rect width=\"8\" height=\"8\" fill=\"#fff\"", false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
