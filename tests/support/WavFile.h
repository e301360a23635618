/*
 * Writes a whole WAV file front to back; numbers go out in the host's byte order, which matches
 * the format on little-endian machines.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// A 16-bit PCM WAV file of `samples` (interleaved when `channels` > 1).
inline void WriteWav(const std::string& file, uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples) {
  const uint32_t bytes = uint32_t(samples.size() * 2);
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o << "RIFF";
  u32(36 + bytes);
  o << "WAVEfmt ";
  // Rate and block size scale with the channels: 44100 Hz stereo gives 176400 bytes per second and
  // 4 per frame.
  u32(16), u16(1), u16(channels), u32(rate), u32(rate * channels * 2), u16(uint16_t(channels * 2)), u16(16);
  o << "data";
  u32(bytes);
  o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace test
