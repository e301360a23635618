// A settings file damaged or written by someone else must read as values or as empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  std::string path = "/tmp/makeover-settings-fuzz-" + std::to_string(getpid()) + ".json";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  eng::Settings s(path);
  s.GetInt("Launched");
  s.GetString("ImageName");
  std::remove(path.c_str());
  for (int n = 1; n < 4; ++n) std::remove((path + ".corrupt-" + std::to_string(n)).c_str());
  return 0;
}
