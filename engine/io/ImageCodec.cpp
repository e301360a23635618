#include "engine/io/ImageCodec.h"

#include <png.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace eng {

namespace {
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;
}  // namespace

bool WritePng(const Image& image, const std::string& file, std::string& error, const PngOptions& options) {
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() < static_cast<size_t>(image.width) * image.height * image.channels) {
    error = "no picture to write";
    return false;
  }
  std::string tmp = file + ".tmp";
  File f(std::fopen(tmp.c_str(), "wb"));
  if (!f) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot encode " + file;
    f.reset();
    std::remove(tmp.c_str());
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, image.width, image.height, 8, image.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (options.compressionLevel >= 0) png_set_compression_level(png, options.compressionLevel);
  if (options.subFilterOnly) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  if (options.runLengthOnly) png_set_compression_strategy(png, 3 /* Z_RLE */);
  png_write_info(png, info);
  size_t stride = static_cast<size_t>(image.width) * image.channels;
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(image.pixels.data() + stride * static_cast<size_t>(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(f.get()) != 0 || std::ferror(f.get()) || fsync(fileno(f.get())) != 0) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    f.reset();
    std::remove(tmp.c_str());
    return false;
  }
  f.reset();
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    error = "cannot write " + file;
    std::remove(tmp.c_str());
    return false;
  }
  return true;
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
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "broken PNG file: " + file;
    return false;
  }
  png_init_io(png, f.get());
  png_set_sig_bytes(png, 8);
  png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  out.channels = 4;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  std::vector<png_bytep> rows(static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) rows[static_cast<size_t>(y)] = out.pixels.data() + static_cast<size_t>(y) * out.width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace eng
