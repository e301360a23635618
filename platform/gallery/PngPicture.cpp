#include "platform/gallery/PngPicture.h"

#include <png.h>

#include <vector>

#include "engine/io/PngRgba.h"
#include "platform/gallery/PictureFiles.h"
#include "platform/gallery/RowShrinker.h"

namespace plat {

// libpng reports errors by longjmp back to a setjmp, which skips destructors:
// the functions holding a setjmp keep only plain locals, and everything that
// owns memory lives in their callers.
namespace {

struct ReadStructs {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

// A broken file is the caller's to report, in its own words: nothing on stderr.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

void ReadFromSource(png_structp png, png_bytep data, size_t n) {
  if (static_cast<PictureBytes*>(png_get_io_ptr(png))->Read(data, n) != n) png_error(png, "cut short");
}

// Reads the header and sets up RGBA rows of 8 bits a channel.
bool ReadHeader(png_structp png, png_infop info, PictureBytes* in, png_uint_32* w, png_uint_32* h, int* interlace) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_error_fn(png, nullptr, Fail, Ignore);
  png_set_read_fn(png, in, ReadFromSource);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  *interlace = png_get_interlace_type(png, info);
  return eng::ReadPngAsRgba8(png, info, w, h);
}

bool ReadRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, row, nullptr);
  return true;
}

// What libpng and zlib hold beside the rows.
constexpr size_t kDecoderBytes = size_t(256) << 10;

// An interlaced picture comes as seven passes, each a sparser grid than the
// next: the first one alone is every eighth pixel both ways, the first three
// every fourth, the first five every second. The sparsest grid at least as
// large as the target is read, and the later passes are never decoded.
int GridStep(int w, int h, int targetW, int targetH) {
  for (int step : {8, 4, 2})
    if ((w + step - 1) / step >= targetW && (h + step - 1) / step >= targetH) return step;
  return 1;
}

int PassesFor(int step) { return step == 8 ? 1 : step == 4 ? 3 : step == 2 ? 5 : 7; }

DecodeFailure ReadStraight(png_structp png, int w, int h, int targetW, int targetH, DecodeBudget& budget,
                           eng::Image& out) {
  DecodeBudget::Share share =
      budget.Take(kDecoderBytes + 3 * size_t(w) * 4 + RowShrinker::BytesFor(w, h, 4, targetW, targetH));
  if (!share) return DecodeFailure::NoMemory;
  RowShrinker shrink(w, h, 4, targetW, targetH);
  std::vector<unsigned char> row(size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    if (!ReadRow(png, row.data())) return DecodeFailure::Broken;
    shrink.AddRow(row.data());
  }
  out = shrink.Take();
  return DecodeFailure::None;
}

DecodeFailure ReadInterlaced(png_structp png, int w, int h, int targetW, int targetH, DecodeBudget& budget,
                             eng::Image& out) {
  const int step = GridStep(w, h, targetW, targetH);
  const int gridW = (w + step - 1) / step, gridH = (h + step - 1) / step;
  DecodeBudget::Share share = budget.Take(kDecoderBytes + 3 * size_t(w) * 4 + size_t(gridW) * gridH * 4 +
                                          RowShrinker::BytesFor(gridW, gridH, 4, targetW, targetH));
  if (!share) return DecodeFailure::NoMemory;
  std::vector<unsigned char> grid(size_t(gridW) * gridH * 4), row(size_t(w) * 4);
  for (int pass = 0; pass < PassesFor(step); ++pass) {
    const int cols = int(PNG_PASS_COLS(png_uint_32(w), pass)), rows = int(PNG_PASS_ROWS(png_uint_32(h), pass));
    if (cols == 0 || rows == 0) continue;  // libpng skips empty passes too
    for (int r = 0; r < rows; ++r) {
      if (!ReadRow(png, row.data())) return DecodeFailure::Broken;
      const int y = int(PNG_PASS_START_ROW(pass)) + r * int(PNG_PASS_ROW_OFFSET(pass));
      unsigned char* line = grid.data() + size_t(y / step) * gridW * 4;
      for (int i = 0; i < cols; ++i) {
        const int x = int(PNG_PASS_START_COL(pass)) + i * int(PNG_PASS_COL_OFFSET(pass));
        std::copy_n(row.data() + size_t(i) * 4, 4, line + size_t(x / step) * 4);
      }
    }
  }
  RowShrinker shrink(gridW, gridH, 4, targetW, targetH);
  for (int y = 0; y < gridH; ++y) shrink.AddRow(grid.data() + size_t(y) * gridW * 4);
  out = shrink.Take();
  return DecodeFailure::None;
}

}  // namespace

DecodeFailure DecodePng(PictureBytes& in, int maxSide, int largestSide, DecodeBudget& budget, eng::Image& out) {
  ReadStructs s;
  png_uint_32 w = 0, h = 0;
  int interlace = PNG_INTERLACE_NONE;
  if (!s.png || !s.info || !ReadHeader(s.png, s.info, &in, &w, &h, &interlace) || w == 0 || h == 0)
    return DecodeFailure::Broken;
  if (w > png_uint_32(largestSide) || h > png_uint_32(largestSide)) return DecodeFailure::TooLarge;
  int targetW, targetH;
  FitSize(int(w), int(h), maxSide, targetW, targetH);
  return interlace == PNG_INTERLACE_NONE ? ReadStraight(s.png, int(w), int(h), targetW, targetH, budget, out)
                                         : ReadInterlaced(s.png, int(w), int(h), targetW, targetH, budget, out);
}

}  // namespace plat
