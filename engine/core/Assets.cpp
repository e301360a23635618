/*
 * Derives asset names from their paths.
 */
#include "engine/core/Assets.h"

namespace eng {

// Cuts the folder first, so its dots are not taken for an ending: "v1.2/hit" gives "hit".
static std::string Stem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string Sprite::name() const { return path.empty() && texture ? texture->name() : Stem(path); }
std::string Image::name() const { return Stem(source); }
std::string AudioClip::name() const { return Stem(path); }

}  // namespace eng
