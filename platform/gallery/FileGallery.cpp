#include "platform/gallery/FileGallery.h"

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"

namespace plat {

eng::ImageRef FileGallery::LoadImage(const std::string& path, int maxSide) {
  std::string error;
  eng::ImageRef image = LoadPicture(path, maxSide, error);
  if (!image) eng::Log::Info("Gallery: " + error);
  return image;
}

std::vector<eng::ImageRef> FileGallery::LoadImages(const std::vector<std::string>& paths, int maxSide) {
  std::vector<std::string> errors;
  std::vector<eng::ImageRef> images = LoadPictures(paths, maxSide, errors);
  for (const std::string& e : errors)
    if (!e.empty()) eng::Log::Info("Gallery: " + e);
  return images;
}

std::vector<std::string> FileGallery::ListFiles(const std::string& folder, const std::string& pattern) {
  return ListFolder(folder, pattern);
}

}  // namespace plat
