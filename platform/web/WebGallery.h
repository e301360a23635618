#pragma once
#include <string>

#include "platform/gallery/DesktopGallery.h"

namespace plat {

// The gallery of the web page: the desktop's albums, in a pictures folder the
// page keeps in IndexedDB, and picks from the browser's file input. Each saved
// picture is also offered to the phone once written: to the share sheet where
// the browser has one for files, else as a download.
class WebGallery : public DesktopGallery {
 public:
  using DesktopGallery::DesktopGallery;

  std::shared_future<eng::SaveOutcome> SaveImage(eng::ImageRef image, const std::string& album,
                                                 const std::string& fileName, SaveDone done) override;
};

}  // namespace plat
