#include "engine/io/AssetInfo.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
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

// Numbers of the tag read by hand: a regular expression built for every
// picture a scene names was most of a scene load's time.
static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The digits and dots at `at`, as a number; `at` moves past them.
static bool ReadNumber(const std::string& s, size_t& at, bool sign, float& v) {
  size_t from = at;
  while (at < s.size() && ((s[at] >= '0' && s[at] <= '9') || s[at] == '.' || (sign && s[at] == '-'))) ++at;
  if (at == from) return false;
  v = std::strtof(s.substr(from, at - from).c_str(), nullptr);
  return true;
}

static size_t SkipSpace(const std::string& s, size_t at) {
  while (at < s.size() && IsSpace(s[at])) ++at;
  return at;
}

// Where the value of the first `name` = " of the tag starts whose value `read`
// accepts; `spaced`: the name must follow white space (so "stroke-width" is not "width").
template <class Read>
static bool ReadAttribute(const std::string& tag, const char* name, bool spaced, Read read) {
  const size_t n = std::char_traits<char>::length(name);
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (spaced && (at == 0 || !IsSpace(tag[at - 1]))) continue;
    size_t v = SkipSpace(tag, at + n);
    if (v >= tag.size() || tag[v] != '=') continue;
    v = SkipSpace(tag, v + 1);
    if (v >= tag.size() || tag[v] != '"') continue;
    if (read(++v)) return true;
  }
  return false;
}

static bool SvgSize(const std::string& head, Vec2& size) {
  size_t svg = head.find("<svg");
  if (svg == std::string::npos) return false;
  size_t end = head.find('>', svg);
  std::string tag = head.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
  // A length: digits and dots, "px" at most, then the closing quote.
  auto length = [&](const char* name, float& out) {
    return ReadAttribute(tag, name, true, [&](size_t at) {
      float v = 0;
      if (!ReadNumber(tag, at, false, v)) return false;
      if (tag.compare(at, 2, "px") == 0) at += 2;
      if (at >= tag.size() || tag[at] != '"') return false;
      out = v;
      return true;
    });
  };
  float w = 0, h = 0;
  if (length("width", w) && w > 0 && length("height", h) && h > 0) {
    size = {w, h};
    return true;
  }
  // viewBox="x y width height", separated by spaces or commas.
  return ReadAttribute(tag, "viewBox", false, [&](size_t at) {
    float v[4];
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        size_t from = at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == ',')) ++at;
        if (at == from) return false;
      }
      if (!ReadNumber(tag, at, i < 2, v[i])) return false;
    }
    if (at >= tag.size() || tag[at] != '"') return false;
    size = {v[2], v[3]};
    return size.x > 0 && size.y > 0;
  });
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
