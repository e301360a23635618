/*
 * Turns a 32-bit SDL surface into one self-checking block of bytes and back. Encoding leaves room
 * for the header, appends the folded pixels, then fills in the header once the payload's length
 * and checksum are known. Decoding goes the other way and tests header, size, checksum and pixel
 * format before it creates a surface, then unfolds straight into that surface's pixels. Words are
 * copied in the machine's own byte order, so a file suits machines of the same order. Folding and
 * unfolding must agree on the token layout, and a change to it needs a new kVersion so that older
 * files are refused.
 */
#include "platform/sdl/RasterFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {

namespace {

constexpr char kMagic[4] = {'M', 'K', 'R', 'S'};
constexpr uint32_t kVersion = 2;
constexpr size_t kHeader = 32;
// A token is one 32-bit word: with this bit set, a run of that many copies of
// the pixel that follows; without it, that many pixels follow as they are.
constexpr uint32_t kRun = 0x80000000u;
constexpr uint32_t kMaxCount = 0x7fffffffu;
constexpr size_t kMinRun = 4;  // shorter repeats stay in the literal pixels

struct Header {
  uint32_t width, height, format, payload;
  uint64_t checksum;
};

void Put32(std::string& out, size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); }

uint32_t Get32(const std::string& in, size_t at) {
  uint32_t v;
  std::memcpy(&v, in.data() + at, 4);
  return v;
}

uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

// Counts the pixels equal to px[i] from i on, at least 1 and at most kMaxCount, so the count never
// reaches the kRun bit. Needs i < n.
size_t RunAt(const uint32_t* px, size_t i, size_t n) {
  size_t j = i + 1;
  while (j < n && px[j] == px[i] && j - i < kMaxCount) ++j;
  return j - i;
}

void PutToken(std::string& out, uint32_t token) { out.append(reinterpret_cast<const char*>(&token), 4); }

// Runs of one pixel (clear margins, flat colours) become a count and the pixel;
// everything else is copied as it is.
void Fold(const uint32_t* px, size_t n, std::string& out) {
  // For example, three pixels A then five B give the token 3 with three A, then 5 | kRun with one
  // B: 24 bytes instead of 32.
  size_t i = 0;
  while (i < n) {
    size_t run = RunAt(px, i, n);
    if (run >= kMinRun) {
      PutToken(out, uint32_t(run) | kRun);
      out.append(reinterpret_cast<const char*>(px + i), 4);
      i += run;
      continue;
    }
    size_t j = i + run;  // the literal stretch ends where a run long enough begins
    while (j < n && j - i < kMaxCount) {
      size_t next = RunAt(px, j, n);
      if (next >= kMinRun) break;
      j += next;
    }
    // The last short repeat may step past kMaxCount; what is cut off here starts the next token.
    j = std::min(j, i + kMaxCount);
    PutToken(out, uint32_t(j - i));
    out.append(reinterpret_cast<const char*>(px + i), (j - i) * 4);
    i = j;
  }
}

// `px` comes cleared (SDL clears a new surface), so clear runs are only counted.
bool Unfold(const char* p, size_t size, uint32_t* px, size_t n) {
  size_t at = 0, filled = 0;
  while (at + 4 <= size) {
    uint32_t token;
    std::memcpy(&token, p + at, 4);
    at += 4;
    size_t count = token & kMaxCount;
    size_t bytes = token & kRun ? 4 : count * 4;
    // filled never exceeds n, so the subtraction cannot wrap. A zero count is refused, as Fold
    // writes none.
    if (count == 0 || count > n - filled || bytes > size - at) return false;
    if (token & kRun) {
      uint32_t v;
      std::memcpy(&v, p + at, 4);
      if (v != 0) std::fill_n(px + filled, count, v);
    } else {
      std::memcpy(px + filled, p + at, bytes);
    }
    at += bytes;
    filled += count;
  }
  // One to three stray bytes at the end, or too few pixels, fail here.
  return at == size && filled == n;
}

bool ReadHeader(const std::string& bytes, Header& h) {
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, 4) != 0 || Get32(bytes, 4) != kVersion)
    return false;
  h.width = Get32(bytes, 8);
  h.height = Get32(bytes, 12);
  h.format = Get32(bytes, 16);
  h.payload = Get32(bytes, 20);
  std::memcpy(&h.checksum, bytes.data() + 24, 8);
  // An exact match: a file cut short or with bytes added is refused.
  return bytes.size() - kHeader == h.payload;
}

}  // namespace

// A 1 x 1 raster reaches the bound: 32 + 8 = 40 bytes. Negative sizes count as 0.
size_t MaxRasterFileBytes(int w, int h) { return kHeader + size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 8; }

uint64_t RasterChecksum(const unsigned char* data, size_t size) {
  constexpr uint64_t k1 = 0x9E3779B185EBCA87ull, k2 = 0xC2B2AE3D27D4EB4Full;
  uint64_t lane[4] = {k1 + k2, k2, 0, 0 - k1};
  size_t i = 0;
  for (; i + 32 <= size; i += 32)
    for (int k = 0; k < 4; ++k) {
      uint64_t w;
      std::memcpy(&w, data + i + 8 * k, 8);
      lane[k] = Rotl(lane[k] + w * k2, 31) * k1;
    }
  uint64_t h = Rotl(lane[0], 1) + Rotl(lane[1], 7) + Rotl(lane[2], 12) + Rotl(lane[3], 18) + size;
  // The last 0 to 31 bytes, too few for a round of the lanes, go in one at a time.
  for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  h ^= h >> 33;
  h *= k2;
  return h ^ (h >> 29);
}

bool EncodeRasterFile(SDL_Surface* raster, std::string& bytes, std::string& error) {
  SDL_Surface* s = raster->format->BytesPerPixel == 4 ? raster
                                                       : SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  bytes.assign(kHeader, '\0');
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const auto* px = static_cast<const uint32_t*>(s->pixels);
  std::vector<uint32_t> packed;  // only for a surface with padded rows
  // Fold reads one unbroken array, so row padding would otherwise be stored as pixels.
  if (s->pitch != s->w * 4) {
    packed.reserve(size_t(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + size_t(y) * s->pitch);
      packed.insert(packed.end(), row, row + s->w);
    }
    px = packed.data();
  }
  Fold(px, size_t(s->w) * s->h, bytes);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  std::memcpy(&bytes[0], kMagic, 4);
  Put32(bytes, 4, kVersion);
  Put32(bytes, 8, uint32_t(s->w));
  Put32(bytes, 12, uint32_t(s->h));
  Put32(bytes, 16, s->format->format);
  Put32(bytes, 20, uint32_t(bytes.size() - kHeader));
  uint64_t sum = RasterChecksum(reinterpret_cast<const unsigned char*>(bytes.data()) + kHeader, bytes.size() - kHeader);
  std::memcpy(&bytes[24], &sum, 8);
  // Only the converted copy is freed; `raster` stays the caller's.
  if (s != raster) SDL_FreeSurface(s);
  return true;
}

SDL_Surface* DecodeRasterFile(const std::string& bytes, int w, int h) {
  Header head;
  if (!ReadHeader(bytes, head) || head.width != uint32_t(w) || head.height != uint32_t(h) || w <= 0 || h <= 0)
    return nullptr;
  const auto* payload = reinterpret_cast<const unsigned char*>(bytes.data()) + kHeader;
  if (RasterChecksum(payload, head.payload) != head.checksum) return nullptr;
  // The checksum leaves out the header, so the format is tested on its own before SDL gets it.
  if (SDL_BITSPERPIXEL(head.format) != 32 || SDL_ISPIXELFORMAT_INDEXED(head.format)) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, head.format);
  if (!s) return nullptr;
  // Unfold writes rows back to back, which fits only a surface without row padding.
  if (s->pitch != w * 4 ||
      !Unfold(reinterpret_cast<const char*>(payload), head.payload, static_cast<uint32_t*>(s->pixels), size_t(w) * h)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace plat
