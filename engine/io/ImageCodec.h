#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {

// How hard the encoder works: libpng's own defaults are far slower than a
// fast level with one cheap row filter, for files only a little larger.
struct PngOptions {
  int compressionLevel = 3;  // zlib 0..9; -1 keeps libpng's default
  bool subFilterOnly = false;  // one row filter instead of libpng's adaptive choice
  bool runLengthOnly = false;  // zlib matches only runs: fast on flat drawn art
  int strips = 0;  // above 0: our own band encoder on that many threads (StripPng.h); the above are unused
};

// PNG files to and from memory images (RGB or RGBA, 8 bits a channel).
bool EncodePng(const Image& image, std::string& bytes, std::string& error, const PngOptions& options = {});
// Encodes, then replaces `file` whole (see WriteFileAtomically); a full disk never leaves a short file.
bool WritePng(const Image& image, const std::string& file, std::string& error, const PngOptions& options = {});
bool ReadPng(const std::string& file, Image& out, std::string& error, int maxSide = 8192);

}  // namespace eng
