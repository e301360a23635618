#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace plat {

// Pictures larger than this a side are refused from their header, before any pixels are allocated.
constexpr int kLargestPictureSide = 8192;

// A PNG or JPEG file as RGBA pixels, scaled down in proportion so that its
// longer side is at most `maxSide` (0: its own size). The picture is scaled
// while it is read, within the shared decode budget (DecodeBudget.h), so a
// huge file costs no more memory than its result. Null with `error` set when
// the file cannot be read, is not such a picture or is too large.
eng::ImageRef LoadPicture(const std::string& path, int maxSide, std::string& error);
// The same for a picture held in memory (a download); `what` names it in errors.
eng::ImageRef DecodePicture(const std::string& bytes, int maxSide, const std::string& what, std::string& error);

// The picture's size when its longer side is brought down to `maxSide` (never up).
void FitSize(int width, int height, int maxSide, int& outWidth, int& outHeight);

// Full paths of the regular files directly in `folder` whose names match the
// shell-style `pattern` ("*.png"); empty when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);

}  // namespace plat
