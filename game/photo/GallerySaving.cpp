#include "game/photo/GallerySaving.h"

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IGallery.h"

namespace game {

std::string GallerySaving::SaveImageToGallery(eng::Runtime& world, eng::ImageRef image, const std::string& album,
                                              const std::string& fileName) {
  if (!world.gallery) {
    eng::Log::Info("no gallery: " + fileName + " is not saved");
    return "";
  }
  std::string path = world.gallery->SaveImage(std::move(image), album, fileName);
  CapturePath = path;
  world.settings().SetString("OldPath", path);
  return path;
}

}  // namespace game
