#pragma once
#include <string>

namespace app {

// A write cut off by a kill leaves its temporary file beside the file it was
// to replace: the settings in the data folder, rasters in the cache folder, a
// photo (named by `photoPrefix`) in the album of the last one saved. Removes
// those, and only those: the album is the player's folder too.
void RemoveLeftoversOfKilledWrites(const std::string& dataDir, const std::string& cacheDir,
                                   const std::string& lastPhoto, const std::string& photoPrefix);

}  // namespace app
