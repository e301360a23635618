/*
 * Encodes images to PNG and decodes PNG files to RGBA through libpng. The public functions check
 * the input, own the buffers and word the errors, while the helpers with a setjmp make the calls
 * that may jump and turn a failure into false. Writing encodes in memory before it replaces the
 * file, and reading fills a local image that is handed over only once the whole decode has worked.
 */
#include "engine/io/ImageCodec.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/PngRgba.h"
#include "engine/io/StripPng.h"

namespace eng {

// libpng reports errors by longjmp back to a setjmp, which skips destructors:
// the functions holding a setjmp keep only plain locals, and everything that
// owns memory lives in their callers.
namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Members initialise in declaration order, so png must stay above info. Either may be null when
// libpng cannot create it, which callers check before use.
struct ReadStructs {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct WriteStructs {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~WriteStructs() { png_destroy_write_struct(&png, &info); }
};

void AppendToString(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Memory needs no flush, but a null callback would make libpng use its own, which takes the io
// pointer for a FILE.
void NoFlush(png_structp) {}

bool EncodeRows(png_structp png, png_infop info, const Image& image, png_bytepp rows, const PngOptions& options,
                std::string* out) {
  // An error in a libpng call below comes back here and returns false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendToString, NoFlush);
  png_set_IHDR(png, info, image.width, image.height, 8, image.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A negative level leaves libpng's default in place.
  if (options.compressionLevel >= 0) png_set_compression_level(png, options.compressionLevel);
  if (options.subFilterOnly) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  if (options.runLengthOnly) png_set_compression_strategy(png, 3 /* Z_RLE */);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// Reads the header and sets up RGBA output; the size comes back in w and h.
bool DecodeHeader(png_structp png, png_infop info, FILE* f, int maxSide, png_uint_32* w, png_uint_32* h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  // ReadPng has already consumed the eight signature bytes; without this libpng would look for
  // them in what follows.
  png_set_sig_bytes(png, 8);
  // Set before the header is read, so an oversized picture fails there, before ReadPng allocates
  // its pixels.
  png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
  png_read_info(png, info);
  return ReadPngAsRgba8(png, info, w, h);
}

bool DecodeRows(png_structp png, png_bytepp rows) {
  // The jump point set in DecodeHeader died when that function returned, so this one needs its
  // own.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

std::vector<png_bytep> RowPointers(unsigned char* pixels, size_t stride, int height) {
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + stride * y;
  return rows;
}

}  // namespace

bool EncodePng(const Image& image, std::string& bytes, std::string& error, const PngOptions& options) {
  // The encoder trusts the row pointers, so the buffer must really hold every row: 10 x 10 RGB
  // needs 300 bytes. The cast makes the product size_t, not int.
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() < static_cast<size_t>(image.width) * image.height * image.channels) {
    error = "no picture to write";
    return false;
  }
  // This path gets only the strip count; the other options do not reach it.
  if (options.strips > 0) return EncodePngInStrips(image, bytes, error, options.strips);
  WriteStructs s;
  // libpng only reads the rows it is given.
  auto rows = RowPointers(const_cast<unsigned char*>(image.pixels.data()),
                          static_cast<size_t>(image.width) * image.channels, image.height);
  // AppendToString only adds, so old content would end up in front of the PNG.
  bytes.clear();
  if (!s.png || !s.info || !EncodeRows(s.png, s.info, image, rows.data(), options, &bytes)) {
    error = "cannot encode the picture";
    return false;
  }
  return true;
}

bool WritePng(const Image& image, const std::string& file, std::string& error, const PngOptions& options) {
  std::string bytes, why;
  if (!EncodePng(image, bytes, error, options)) return false;
  if (WriteFileAtomically(file, bytes, why)) return true;
  error = "cannot write " + file + " (" + why + ")";
  return false;
}

bool ReadPng(const std::string& file, Image& out, std::string& error, int maxSide) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) {
    error = "cannot open " + file;
    return false;
  }
  unsigned char sig[8];
  if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
    error = "not a PNG file: " + file;
    return false;
  }
  ReadStructs s;
  png_uint_32 w = 0, h = 0;
  Image image;
  std::vector<png_bytep> rows;
  bool ok = s.png && s.info && DecodeHeader(s.png, s.info, f.get(), maxSide, &w, &h) && w > 0 && h > 0;
  if (ok) {
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.channels = 4;
    // Four bytes a pixel whatever the file's own format: 100 x 50 takes 20000.
    image.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    rows = RowPointers(image.pixels.data(), static_cast<size_t>(w) * 4, image.height);
    ok = DecodeRows(s.png, rows.data());
  }
  if (!ok) {
    error = "broken PNG file: " + file;
    return false;
  }
  out = std::move(image);
  return true;
}

}  // namespace eng
