// Play scripts are parsed before anything runs: any text parses or gives a line-numbered error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/drive/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::PlayScript script;
  std::string error;
  script.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play", error);
  return 0;
}
