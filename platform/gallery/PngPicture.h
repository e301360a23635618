#pragma once
#include "engine/core/Assets.h"
#include "platform/gallery/DecodeBudget.h"
#include "platform/gallery/PictureBytes.h"

namespace plat {

// A PNG (its 8-byte signature already read from `in`) as RGBA, its longer side
// brought down to `maxSide` (0: its own size) while the rows are read, so the
// whole picture is never held. An interlaced one is read only as far as the
// passes that give the size asked for. The memory it holds is taken from `budget`.
DecodeFailure DecodePng(PictureBytes& in, int maxSide, int largestSide, DecodeBudget& budget, eng::Image& out);

}  // namespace plat
