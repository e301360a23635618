/*
 * Writes a 44-byte header and then the samples in one pass, with the sizes computed up front so
 * nothing is patched afterwards.
 */
#pragma once
// Small sounds for tests: 16-bit mono WAV files.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test {

inline void WriteWav(const std::string& file, uint32_t rate, const std::vector<int16_t>& samples) {
  const uint32_t bytes = uint32_t(samples.size() * 2);
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  u32(36 + bytes);
  o << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  o << "data";
  u32(bytes);
  o.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
}

}  // namespace test
