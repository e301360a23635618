#pragma once
#include <png.h>

#include <cstddef>

namespace eng {

// Asks libpng for rows of 8-bit RGBA whatever the file holds, once its header
// is read; true when a row is then exactly width * 4 bytes. Call it inside the
// caller's setjmp, as libpng's errors jump there.
inline bool ReadPngAsRgba8(png_structp png, png_infop info, png_uint_32* w, png_uint_32* h) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  *w = png_get_image_width(png, info);
  *h = png_get_image_height(png, info);
  return png_get_rowbytes(png, info) == static_cast<size_t>(*w) * 4;
}

}  // namespace eng
