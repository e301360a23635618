#pragma once
#include <cstdint>

namespace plat {

// 64-bit FNV-1a over whole words, for the renderer's in-memory keys. 64 bits on
// every target: size_t is 32 bits in the page and would cut the constants.
inline constexpr uint64_t kFnvStart = 14695981039346656037ull;
inline uint64_t FnvMix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

}  // namespace plat
