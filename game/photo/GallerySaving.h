#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace eng {
class Runtime;
}

namespace game {

// The thin layer around the gallery's save: every saved picture's path
// becomes `CapturePath` (this run) and the stored "OldPath" (later runs).
struct GallerySaving {
  static inline std::string CapturePath;

  // The path the gallery yields, also when the write later fails; "" without a gallery.
  static std::string SaveImageToGallery(eng::Runtime& world, eng::ImageRef image, const std::string& album,
                                        const std::string& fileName);
  static void ResetStatics() { CapturePath.clear(); }
};

}  // namespace game
