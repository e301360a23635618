// Pictures the player brings in (a gallery pick, a file in the album folder):
// PNG or JPEG, read with the pick's and the grid's size limits, never crash or
// allocate past the side limit, and a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/gallery/PictureFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = "/tmp/makeover-picture-fuzz-" + std::to_string(getpid());
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  for (int maxSide : {1024, 300}) {
    std::string error;
    eng::ImageRef image = plat::LoadPicture(path, maxSide, error);
    if (!image && error.empty()) std::abort();
    if (image && (image->width > maxSide || image->height > maxSide || image->width <= 0 || image->height <= 0 ||
                  image->pixels.size() != size_t(image->width) * image->height * size_t(image->channels)))
      std::abort();
  }
  std::remove(path.c_str());
  return 0;
}
