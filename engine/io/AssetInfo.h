#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

// Reads just enough of a picture or sound file to know its size or length,
// without decoding it.
bool ReadPictureSize(const std::string& file, Vec2& sizePx, std::string& error);
bool ReadWavLength(const std::string& file, float& seconds, std::string& error);

}  // namespace eng
