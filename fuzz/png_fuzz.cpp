// Pictures from outside (gallery picks, downloads) are decoded with a size limit and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/io/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = "/tmp/makeover-png-fuzz-" + std::to_string(getpid()) + ".png";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  eng::Image image;
  std::string error;
  eng::ReadPng(path, image, error, 2048);
  std::remove(path.c_str());
  return 0;
}
