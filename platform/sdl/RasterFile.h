#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace plat {

// The disk cache's own raster format, read far faster than PNG: a 32-byte
// header (magic, version, size, SDL pixel format, payload length, checksum)
// and the pixels with runs of one pixel folded into a count and the pixel:
// the clear margins that are most of a layer drawn on a full-figure canvas,
// and flat colours. The checksum covers the payload, so a torn or damaged
// file is refused instead of drawn.

// The raster as file bytes; a surface that is not 32 bits a pixel is stored as RGBA32.
bool EncodeRasterFile(SDL_Surface* raster, std::string& bytes, std::string& error);
// The surface the bytes hold, in the pixel format it was stored in; nullptr
// when they are not a whole, undamaged raster of `w` x `h`.
SDL_Surface* DecodeRasterFile(const std::string& bytes, int w, int h);

// The most bytes a file of a `w` x `h` raster can hold: each token covers at
// least one pixel and costs at most its own word and that pixel's.
size_t MaxRasterFileBytes(int w, int h);

// Fast 64-bit checksum (four interleaved multiply-rotate lanes).
uint64_t RasterChecksum(const unsigned char* data, size_t size);

}  // namespace plat
