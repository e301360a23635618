#pragma once
#include "engine/platform/IGallery.h"

namespace plat {

// What every gallery reads the same way from the file system: picture files
// as textures and folder listings. Saving and picking are the backend's.
class FileGallery : public eng::IGallery {
 public:
  eng::ImageRef LoadImage(const std::string& path, int maxSide) override;
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) override;
};

}  // namespace plat
