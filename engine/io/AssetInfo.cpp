#include "engine/io/AssetInfo.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <vector>

namespace eng {

static bool ReadHead(const std::string& file, size_t max, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.resize(max);
  in.read(out.data(), static_cast<std::streamsize>(max));
  out.resize(static_cast<size_t>(in.gcount()));
  return true;
}

static bool SvgSize(const std::string& head, Vec2& size) {
  size_t svg = head.find("<svg");
  if (svg == std::string::npos) return false;
  size_t end = head.find('>', svg);
  std::string tag = head.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
  auto attr = [&](const char* name, float& v) {
    std::smatch m;
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([0-9.]+)(px)?\"");
    if (!std::regex_search(tag, m, re)) return false;
    v = std::strtof(m[1].str().c_str(), nullptr);
    return v > 0;
  };
  float w = 0, h = 0;
  if (attr("width", w) && attr("height", h)) {
    size = {w, h};
    return true;
  }
  std::smatch m;
  if (std::regex_search(tag, m, std::regex("viewBox\\s*=\\s*\"[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\""))) {
    size = {std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
    return size.x > 0 && size.y > 0;
  }
  return false;
}

static uint32_t BigEndian32(const std::string& s, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

static uint32_t LittleEndian32(const std::string& s, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
  return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

bool ReadPictureSize(const std::string& file, Vec2& size, std::string& error) {
  std::string head;
  if (!ReadHead(file, 4096, head)) {
    error = "picture file not found: " + file;
    return false;
  }
  if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    size = {static_cast<float>(BigEndian32(head, 16)), static_cast<float>(BigEndian32(head, 20))};
    if (size.x > 0 && size.y > 0) return true;
    error = "PNG file with no pixels (0 x 0): " + file;
    return false;
  }
  if (SvgSize(head, size)) return true;
  error = "not an SVG with a width and height, nor a PNG: " + file;
  return false;
}

// Every size a WAV declares is checked against what the file really holds, so
// a damaged header can neither make us allocate nor read past the end.
bool ReadWavLength(const std::string& file, float& seconds, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "sound file not found: " + file;
    return false;
  }
  const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  std::string head(12, '\0');
  in.read(head.data(), 12);
  if (in.gcount() != 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) {
    error = "not a WAV file: " + file;
    return false;
  }
  uint32_t byteRate = 0;
  uint64_t at = 12;
  for (int guard = 0; guard < 64; ++guard) {
    std::string chunk(8, '\0');
    in.read(chunk.data(), 8);
    if (in.gcount() != 8) break;
    at += 8;
    uint32_t len = LittleEndian32(chunk, 4);
    if (len > fileSize - at) {
      error = "broken WAV file: its \"" + chunk.substr(0, 4) + "\" chunk declares " + std::to_string(len) +
              " bytes but the file holds " + std::to_string(fileSize - at) + " more: " + file;
      return false;
    }
    if (chunk.compare(0, 4, "fmt ") == 0 && len >= 16) {
      std::string fmt(16, '\0');
      in.read(fmt.data(), 16);
      byteRate = LittleEndian32(fmt, 8);
    } else if (chunk.compare(0, 4, "data") == 0) {
      if (byteRate == 0) break;
      seconds = static_cast<float>(len) / static_cast<float>(byteRate);
      return true;
    }
    at += len + (len % 2);
    in.seekg(static_cast<std::streamoff>(at));
  }
  error = "WAV file without a format and data chunk: " + file;
  return false;
}

}  // namespace eng
