#pragma once
#include <string>

namespace app {

// A write cut off by a kill leaves its temporary file beside the file it was
// to replace: the settings and the raster cache in the data folder, a photo
// in the album of the last one saved. Removes those, and only those.
void RemoveLeftoversOfKilledWrites(const std::string& dataDir, const std::string& lastPhoto);

}  // namespace app
