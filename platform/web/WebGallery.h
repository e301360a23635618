#pragma once
#include <string>

#include "engine/run/SerialWorker.h"
#include "platform/gallery/DesktopGallery.h"

namespace plat {

// The gallery of the web page: the desktop's albums, in a pictures folder the
// page keeps in IndexedDB, and picks from the browser's file input. Each saved
// picture is also offered to the phone once written: to the share sheet where
// the browser has one for files, else as a download.
class WebGallery : public DesktopGallery {
 public:
  using DesktopGallery::DesktopGallery;

  std::string SaveImage(eng::ImageRef image, const std::string& album, const std::string& fileName) override;

 private:
  // Without threads every worker's work runs in the order it was posted, so an
  // offer posted after a save comes once the file is written.
  eng::SerialWorker offers_;
};

}  // namespace plat
