#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {

// A PNG written fast for a whole screen: every row takes the "up" filter
// (drawn art repeats from row to row), and bands of rows are deflated at
// zlib's fastest level side by side on `threads` threads, joined into one
// stream with flush points. The file is an ordinary PNG any reader takes.
bool EncodePngInStrips(const Image& image, std::string& bytes, std::string& error, int threads = 4);

}  // namespace eng
