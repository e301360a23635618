// Sound and picture headers from the content folder: a length, a size or a clear error, never a huge allocation.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/io/AssetInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = "/tmp/makeover-asset-fuzz-" + std::to_string(getpid());
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  float seconds = 0;
  eng::Vec2 picture;
  std::string error;
  eng::ReadWavLength(path, seconds, error);
  eng::ReadPictureSize(path, picture, error);
  std::remove(path.c_str());
  return 0;
}
