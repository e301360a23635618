#pragma once
#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

namespace plat {

// Where a picture's bytes come from, read in order: an open file or bytes in memory.
struct PictureBytes {
  FILE* file = nullptr;
  const std::string* memory = nullptr;
  size_t at = 0;  // read so far, in memory

  size_t Read(unsigned char* out, size_t n) {
    if (file) return std::fread(out, 1, n, file);
    n = std::min(n, memory->size() - at);
    std::memcpy(out, memory->data() + at, n);
    at += n;
    return n;
  }
};

// A decoder's result: the picture, or what was wrong.
enum class DecodeFailure { None, Broken, TooLarge, NoMemory };

}  // namespace plat
