/*
 * Sweeps up to three folders for stale temporaries, with one file pattern per folder, and logs
 * each file removed. An empty cache folder or last photo path skips its sweep, while the settings
 * sweep runs regardless.
 */
#include "app/Leftovers.h"

#include <filesystem>

#include "engine/io/Log.h"
#include "engine/io/StaleTemporaries.h"
#include "game/photo/CaptureName.h"

namespace app {

namespace {
void RemoveFrom(const std::filesystem::path& folder, const std::string& pattern) {
  for (const std::string& name : eng::RemoveStaleTemporaries(folder.string(), pattern))
    eng::Log::Info("removed " + (folder / name).string() + ", left by a write that was cut off");
}
}  // namespace

void RemoveLeftoversOfKilledWrites(const std::string& dataDir, const std::string& cacheDir,
                                   const std::string& lastPhoto, const std::string& photoPrefix) {
  RemoveFrom(dataDir, "settings.json");
  if (!cacheDir.empty()) RemoveFrom(cacheDir, "*.raster");
  // With no last photo there is no album to derive: parent_path() of "/p/A/x.png" is "/p/A".
  if (!lastPhoto.empty())
    RemoveFrom(std::filesystem::path(lastPhoto).parent_path(), game::CaptureFilePattern(photoPrefix));
}

}  // namespace app
