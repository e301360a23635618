// Bodies from a promotion server: a status text read as a number, or a
// picture decoded from memory within the gallery's bounds. Neither may crash
// or hand back a picture larger than the bounds allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/crosspromo/Download.h"
#include "platform/gallery/PictureFiles.h"

// SDL keeps one small error buffer per thread for the whole run; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    game::ReadDecimal(body);
    return 0;
  }
  std::string error;
  eng::ImageRef picture = plat::DecodePicture(body, 512, "fuzz", error);
  if (picture && (picture->width > 512 || picture->height > 512 ||
                  picture->pixels.size() != size_t(picture->width) * picture->height * 4))
    std::abort();
  if (!picture && error.empty()) std::abort();  // a refusal always says why
  return 0;
}
