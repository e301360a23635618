/*
 * Reads pictures and folder listings through the shared file helpers; a picture that fails to load
 * is logged as a warning and comes back empty.
 */
#include "platform/gallery/FileGallery.h"

#include "engine/io/Log.h"
#include "platform/gallery/PictureFiles.h"

namespace plat {

eng::ImageRef FileGallery::LoadImage(const std::string& path, int maxSide) {
  std::string error;
  eng::ImageRef image = LoadPicture(path, maxSide, error);
  if (!image) eng::Log::Warn("Gallery: " + error);
  return image;
}

std::vector<std::string> FileGallery::ListFiles(const std::string& folder, const std::string& pattern) {
  return ListFolder(folder, pattern);
}

}  // namespace plat
