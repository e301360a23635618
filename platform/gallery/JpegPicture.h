#pragma once
#include "engine/core/Assets.h"
#include "platform/gallery/DecodeBudget.h"
#include "platform/gallery/PictureBytes.h"

namespace plat {

// A JPEG as RGBA, its longer side brought down to `maxSide` (0: its own size).
// The decoder itself scales by the smallest of its eighths that still covers
// the target, and its rows go through the box filter as they come, so the
// whole picture is never held. A progressive JPEG needs all its coefficients
// at once: that memory is taken from `budget` too, and one needing more than
// the budget holds is refused.
DecodeFailure DecodeJpeg(PictureBytes& in, int maxSide, int largestSide, DecodeBudget& budget, eng::Image& out);

}  // namespace plat
