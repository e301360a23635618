/*
 * Recognises, from its text alone, an SVG picture that is one rectangle of a single colour filling
 * the whole viewBox. IsFlatPicture walks the text once with the position `at`: ReadTag reads the
 * root tag and then the rectangle's, each into a map, and the small helpers check the values. The
 * first tag gives the width and height that the second must match. Whatever this strict reading
 * does not expect, be it a comment, another shape or an unfamiliar attribute, makes the answer
 * false.
 */
#include "platform/sdl/FlatPicture.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace plat {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(const std::string& s, size_t at) {
  while (at < s.size() && IsSpace(s[at])) ++at;
  return at;
}

// The attributes of the tag starting at `at` ("<name"), up to its end (">" or "/>").
// False for anything but name="value" pairs.
bool ReadTag(const std::string& s, size_t& at, const std::string& name, bool& closed,
             std::map<std::string, std::string>& attributes) {
  // A longer name such as "<svgx" passes here but fails in the loop, where neither white space nor
  // a tag end follows the name.
  if (s.compare(at, name.size() + 1, "<" + name) != 0) return false;
  at += name.size() + 1;
  for (;;) {
    size_t next = SkipSpace(s, at);
    if (s.compare(next, 2, "/>") == 0 || s.compare(next, 1, ">") == 0) {
      closed = s[next] == '/';
      at = next + (closed ? 2 : 1);
      return true;
    }
    if (next == at) return false;  // attributes are separated by white space
    size_t eq = s.find('=', next);
    if (eq == std::string::npos || eq + 1 >= s.size() || s[eq + 1] != '"') return false;
    // The key runs right up to the '=', so white space before the sign lands in it and is refused
    // below.
    std::string key = s.substr(next, eq - next);
    size_t end = s.find('"', eq + 2);
    if (end == std::string::npos || key.empty() || key.find_first_of(" \t\r\n<>/") != std::string::npos) return false;
    attributes[key] = s.substr(eq + 2, end - eq - 2);
    at = end + 1;
  }
}

bool Number(const std::string& text, double& v) {
  if (text.empty()) return false;
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  // The whole text must be the number: "24px" and "50%" stop short of the end and fail.
  return end == text.c_str() + text.size();
}

bool IsHexColour(const std::string& c) {
  if (c.size() != 4 && c.size() != 7) return false;
  if (c[0] != '#') return false;
  for (size_t i = 1; i < c.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(c[i]))) return false;
  return true;
}

// viewBox "0 0 W H": its width and height.
bool ViewBoxSize(const std::string& box, double& w, double& h) {
  char* end = nullptr;
  double v[4];
  const char* p = box.c_str();
  for (double& x : v) {
    // strtod skips leading white space but not a comma, so "0,0,24,24" fails at its second number.
    x = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
  }
  w = v[2], h = v[3];
  return v[0] == 0 && v[1] == 0 && w > 0 && h > 0 && SkipSpace(box, size_t(p - box.c_str())) == box.size();
}

bool Is(const std::map<std::string, std::string>& a, const char* key, double want) {
  auto it = a.find(key);
  double v = 0;
  return it != a.end() && Number(it->second, v) && v == want;
}

}  // namespace

bool IsFlatPicture(const std::string& svg) {
  size_t at = SkipSpace(svg, 0);
  std::map<std::string, std::string> root, rect;
  bool closed = false;
  if (!ReadTag(svg, at, "svg", closed, root) || closed) return false;
  double w = 0, h = 0;
  for (const auto& [key, value] : root)
    if (key != "xmlns" && key != "width" && key != "height" && key != "viewBox") return false;
  if (!root.count("viewBox") || !ViewBoxSize(root["viewBox"], w, h)) return false;
  at = SkipSpace(svg, at);
  if (!ReadTag(svg, at, "rect", closed, rect) || !closed) return false;
  for (const auto& [key, value] : rect)
    if (key != "x" && key != "y" && key != "width" && key != "height" && key != "fill" && key != "fill-opacity" &&
        key != "opacity")
      return false;
  double opacity = 0;
  for (const char* key : {"fill-opacity", "opacity"})
    if (rect.count(key) && !(Number(rect[key], opacity) && opacity >= 0 && opacity <= 1)) return false;
  // An absent x or y counts as 0, but Is answers false for a missing key, so presence is asked
  // first.
  if ((rect.count("x") && !Is(rect, "x", 0)) || (rect.count("y") && !Is(rect, "y", 0))) return false;
  if (!Is(rect, "width", w) || !Is(rect, "height", h) || !rect.count("fill") || !IsHexColour(rect["fill"]))
    return false;
  at = SkipSpace(svg, at);
  return svg.compare(at, 6, "</svg>") == 0 && SkipSpace(svg, at + 6) == svg.size();
}

}  // namespace plat
