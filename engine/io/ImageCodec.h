#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {

// PNG files to and from memory images (RGB or RGBA, 8 bits a channel).
bool EncodePng(const Image& image, std::string& bytes, std::string& error);
// Encodes, then replaces `file` whole (see WriteFileAtomically); a full disk never leaves a short file.
bool WritePng(const Image& image, const std::string& file, std::string& error);
bool ReadPng(const std::string& file, Image& out, std::string& error, int maxSide = 8192);

}  // namespace eng
