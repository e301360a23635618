#include "engine/io/StripPng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Threads.h"

namespace eng {

namespace {

constexpr int kLeastRowsPerStrip = 64;  // below this a band costs more to start than it saves

struct Strip {
  std::string deflated;
  uLong adler = 1;
  size_t length = 0;  // filtered bytes, for joining the checksums
  bool ok = false;
};

void PutBigEndian(std::string& out, uint32_t v) {
  const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(b, 4);
}

void PutChunk(std::string& out, const char* type, const void* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  out.append(type, 4);
  out.append(static_cast<const char*>(data), size);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  crc = crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Rows [y0, y1) with the "up" filter: each byte minus the one above it (the first row as it is).
std::vector<unsigned char> FilterUp(const Image& image, int y0, int y1) {
  const size_t stride = size_t(image.width) * image.channels;
  std::vector<unsigned char> out((stride + 1) * size_t(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    unsigned char* d = &out[(stride + 1) * size_t(y - y0)];
    const unsigned char* row = &image.pixels[stride * size_t(y)];
    *d++ = 2;
    if (y == 0) {
      std::memcpy(d, row, stride);
      continue;
    }
    const unsigned char* above = row - stride;
    for (size_t i = 0; i < stride; ++i) d[i] = static_cast<unsigned char>(row[i] - above[i]);
  }
  return out;
}

// One band as raw deflate: ends on a byte boundary (a sync flush) so the next
// band follows it, or finishes the stream when it is the last.
void Deflate(const Image& image, int y0, int y1, bool last, Strip& strip) {
  std::vector<unsigned char> filtered = FilterUp(image, y0, y1);
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  strip.deflated.resize(deflateBound(&z, filtered.size()) + 16);
  z.next_in = filtered.data();
  z.avail_in = static_cast<uInt>(filtered.size());
  z.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
  z.avail_out = static_cast<uInt>(strip.deflated.size());
  int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  strip.ok = last ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0;
  strip.deflated.resize(strip.deflated.size() - z.avail_out);
  deflateEnd(&z);
  strip.adler = adler32(1, filtered.data(), static_cast<uInt>(filtered.size()));
  strip.length = filtered.size();
}

}  // namespace

bool EncodePngInStrips(const Image& image, std::string& bytes, std::string& error, int threads) {
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() < size_t(image.width) * image.height * image.channels) {
    error = "no picture to write";
    return false;
  }
  const int n = std::clamp(image.height / kLeastRowsPerStrip, 1, std::max(threads, 1));
  std::vector<Strip> strips(static_cast<size_t>(n));
  auto band = [&](int k) { Deflate(image, image.height * k / n, image.height * (k + 1) / n, k == n - 1, strips[size_t(k)]); };
  std::vector<std::thread> helpers;
  for (int k = 1; k < n; ++k) {
    if constexpr (kHasThreads) helpers.emplace_back(band, k);
    else band(k);
  }
  band(0);
  for (std::thread& t : helpers) t.join();

  uLong adler = strips[0].adler;
  for (size_t k = 1; k < strips.size(); ++k) adler = adler32_combine(adler, strips[k].adler, z_off_t(strips[k].length));
  bytes.assign("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBigEndian(header, uint32_t(image.width));
  PutBigEndian(header, uint32_t(image.height));
  header += {8, char(image.channels == 4 ? 6 : 2), 0, 0, 0};  // 8 bits, RGB(A), deflate, filters, no interlace
  PutChunk(bytes, "IHDR", header.data(), header.size());
  // The zlib stream: its header, each band as an image-data chunk of its own, the checksum.
  const unsigned char zlibHeader[2] = {0x78, 0x01};
  PutChunk(bytes, "IDAT", zlibHeader, 2);
  for (const Strip& s : strips) {
    if (!s.ok) {
      error = "cannot compress the picture";
      bytes.clear();
      return false;
    }
    PutChunk(bytes, "IDAT", s.deflated.data(), s.deflated.size());
  }
  std::string trailer;
  PutBigEndian(trailer, uint32_t(adler));
  PutChunk(bytes, "IDAT", trailer.data(), trailer.size());
  PutChunk(bytes, "IEND", "", 0);
  return true;
}

}  // namespace eng
