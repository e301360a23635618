#include "platform/gallery/GalleryWriter.h"

#include <filesystem>
#include <utility>

#include "engine/io/ImageCodec.h"

namespace plat {

namespace {
// Bands of the frame deflated side by side at the fastest level: several times
// faster than libpng's defaults on a drawn frame, for a file a sixth larger.
constexpr eng::PngOptions kFastPng{.strips = 4};
}  // namespace

void GalleryWriter::Save(eng::ImageRef image, std::string path) {
  worker_.Post([this, image = std::move(image), path = std::move(path)] {
    bool failed = false;
    std::string line = Write(image, path, failed);
    report_(std::move(line), failed);
  });
}

std::string GalleryWriter::Write(const eng::ImageRef& image, const std::string& path, bool& failed) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string error;
  if (!image) error = "no picture";
  else if (!ec) eng::WritePng(*image, path, error, kFastPng);
  else error = "cannot make the album folder: " + ec.message();
  failed = !error.empty();
  return !failed ? "Gallery: saved " + path : "Gallery: the picture was not saved (" + path + "): " + error;
}

}  // namespace plat
