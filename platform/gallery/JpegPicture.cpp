#include "platform/gallery/JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/gallery/PictureFiles.h"
#include "platform/gallery/RowShrinker.h"

namespace plat {

// libjpeg reports errors through its error manager, which here jumps back to a
// setjmp: the functions holding a setjmp keep only plain locals, and
// everything that owns memory lives in their callers.
namespace {

struct Errors {
  jpeg_error_mgr mgr;
  std::jmp_buf back;
};

void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1); }
void Quiet(j_common_ptr) {}  // a broken file is the caller's to report, in its own words

struct Decompress {
  Errors errors;
  jpeg_decompress_struct info{};
  bool made = false;
  ~Decompress() {
    if (made) jpeg_destroy_decompress(&info);
  }
};

// Source of bytes: libjpeg's own readers for a file or memory.
bool Start(Decompress& d, PictureBytes& in) {
  d.info.err = jpeg_std_error(&d.errors.mgr);
  d.errors.mgr.error_exit = Fail;
  d.errors.mgr.output_message = Quiet;
  if (setjmp(d.errors.back)) return false;
  jpeg_create_decompress(&d.info);
  d.made = true;
  if (in.file) {
    std::fseek(in.file, 0, SEEK_SET);
    jpeg_stdio_src(&d.info, in.file);
  } else {
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(in.memory->data()),
                 static_cast<unsigned long>(in.memory->size()));
  }
  jpeg_read_header(&d.info, TRUE);
  return true;
}

// The coefficients a progressive JPEG keeps for the whole picture.
size_t CoefficientBytes(const jpeg_decompress_struct& info) {
  if (!info.progressive_mode) return 0;
  size_t bytes = 0;
  for (int c = 0; c < info.num_components; ++c)
    bytes += size_t(info.comp_info[c].width_in_blocks + info.comp_info[c].h_samp_factor) *
             (info.comp_info[c].height_in_blocks + info.comp_info[c].v_samp_factor) * DCTSIZE2 *
             sizeof(JCOEF);
  return bytes;
}

bool Begin(Decompress& d, long memoryLimit) {
  if (setjmp(d.errors.back)) return false;
  d.info.mem->max_memory_to_use = memoryLimit;
  jpeg_start_decompress(&d.info);
  return true;
}

bool ReadRow(Decompress& d, unsigned char* row) {
  if (setjmp(d.errors.back)) return false;
  JSAMPROW rows[1] = {row};
  return jpeg_read_scanlines(&d.info, rows, 1) == 1;
}

// Ink to light: Adobe's files store the inks inverted, others as they are.
void CmykToRgba(unsigned char* row, int width, bool inverted) {
  for (int x = 0; x < width; ++x) {
    unsigned char* p = row + size_t(x) * 4;
    int c = p[0], m = p[1], y = p[2], k = p[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    p[0] = static_cast<unsigned char>(c * k / 255);
    p[1] = static_cast<unsigned char>(m * k / 255);
    p[2] = static_cast<unsigned char>(y * k / 255);
    p[3] = 255;
  }
}

// The smallest of the decoder's scales (eighths) whose output still covers the target.
int Eighths(int w, int h, int targetW, int targetH) {
  for (int n = 1; n < 8; ++n)
    if ((w * n + 7) / 8 >= targetW && (h * n + 7) / 8 >= targetH) return n;
  return 8;
}

// What the decoder holds beside the coefficients: its tables and a band of rows.
constexpr size_t kDecoderBytes = size_t(512) << 10;

}  // namespace

DecodeFailure DecodeJpeg(PictureBytes& in, int maxSide, int largestSide, DecodeBudget& budget, eng::Image& out) {
  Decompress d;
  if (!Start(d, in)) return DecodeFailure::Broken;
  const int w = int(d.info.image_width), h = int(d.info.image_height);
  if (w <= 0 || h <= 0) return DecodeFailure::Broken;
  if (w > largestSide || h > largestSide) return DecodeFailure::TooLarge;
  int targetW, targetH;
  FitSize(w, h, maxSide, targetW, targetH);
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  d.info.scale_num = unsigned(Eighths(w, h, targetW, targetH));
  d.info.scale_denom = 8;
  jpeg_calc_output_dimensions(&d.info);
  const int outW = int(d.info.output_width), outH = int(d.info.output_height);
  // Rounding may leave the scaled output a pixel short of the target.
  targetW = std::min(targetW, outW);
  targetH = std::min(targetH, outH);
  const size_t coefficients = CoefficientBytes(d.info);
  const size_t rowBytes = size_t(outW) * 4 * (2 * DCTSIZE + 1);
  DecodeBudget::Share share =
      budget.Take(kDecoderBytes + coefficients + rowBytes + RowShrinker::BytesFor(outW, outH, 4, targetW, targetH));
  if (!share) return DecodeFailure::NoMemory;
  if (!Begin(d, long(kDecoderBytes + coefficients + rowBytes))) return DecodeFailure::Broken;
  RowShrinker shrink(outW, outH, 4, targetW, targetH);
  std::vector<unsigned char> row(size_t(outW) * 4);
  for (int y = 0; y < outH; ++y) {
    if (!ReadRow(d, row.data())) return DecodeFailure::Broken;
    if (cmyk) CmykToRgba(row.data(), outW, d.info.saw_Adobe_marker);
    shrink.AddRow(row.data());
  }
  out = shrink.Take();
  return DecodeFailure::None;
}

}  // namespace plat
