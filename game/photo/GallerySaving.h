#pragma once
#include <future>
#include <string>

#include "engine/core/Assets.h"
#include "engine/platform/IGallery.h"

namespace eng {
class Runtime;
}

namespace game {

// The thin layer around the gallery's save: every picture that reached the
// album becomes `CapturePath` (this run) and the stored "OldPath" (later
// runs); a save that failed changes neither.
struct GallerySaving {
  static inline std::string CapturePath;

  // The save's outcome to come (already there without a gallery).
  static std::shared_future<eng::SaveOutcome> SaveImageToGallery(eng::Runtime& world, eng::ImageRef image,
                                                                 const std::string& album, const std::string& fileName);
};

}  // namespace game
