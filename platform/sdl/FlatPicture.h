#pragma once
#include <string>

namespace plat {

// Whether an SVG is one plain colour over its whole canvas (a dimming shade):
// a single rectangle filling the view box with a solid fill and nothing else.
// Its raster is the same colour at every size, so a few pixels stretched over
// the screen draw what a screen-sized raster would.
bool IsFlatPicture(const std::string& svg);

}  // namespace plat
