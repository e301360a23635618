/*
 * Hands a picture to the gallery and, once it is saved, records its path in CapturePath and in the
 * settings. AlbumImages later derives the album folder from these: the grid from the first, the
 * one-by-one view from the second.
 */
#include "game/photo/GallerySaving.h"

#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "game/GameNames.h"

namespace game {

std::shared_future<eng::SaveOutcome> GallerySaving::SaveImageToGallery(eng::Runtime& world, eng::ImageRef image,
                                                                       const std::string& album,
                                                                       const std::string& fileName) {
  if (!world.gallery) {
    eng::Log::Info("no gallery: " + fileName + " is not saved");
    // The promise is fulfilled before its future is returned, so a caller waiting on it gets the
    // failure at once.
    std::promise<eng::SaveOutcome> none;
    none.set_value({"", "there is no photo album here"});
    return none.get_future().share();
  }
  // The outcome arrives on the main thread while the runtime, and so its settings, still live.
  eng::Settings* settings = &world.settings();
  return world.gallery->SaveImage(std::move(image), album, fileName, [settings](const eng::SaveOutcome& outcome) {
    if (!outcome.saved()) return;
    CapturePath = outcome.path;
    settings->SetString(key::kOldPath, outcome.path);
  });
}

}  // namespace game
