#include "game/photo/GallerySaving.h"

#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"

namespace game {

namespace {
void Record(const eng::SaveOutcome& outcome) {
  if (!outcome.saved()) return;
  GallerySaving::CapturePath = outcome.path;
  eng::TheWorld().settings().SetString("OldPath", outcome.path);
}
}  // namespace

std::shared_future<eng::SaveOutcome> GallerySaving::SaveImageToGallery(eng::ImageRef image, const std::string& album,
                                                                       const std::string& fileName) {
  eng::World& world = eng::TheWorld();
  if (!world.gallery) {
    eng::Log::Info("no gallery: " + fileName + " is not saved");
    std::promise<eng::SaveOutcome> none;
    none.set_value({"", "there is no photo album here"});
    return none.get_future().share();
  }
  return world.gallery->SaveImage(std::move(image), album, fileName, Record);
}

}  // namespace game
