#include "platform/gallery/PictureFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Threads.h"
#include "engine/io/ImageCodec.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

enum class Format { Unknown, Png, Jpeg };

Format Sniff(const std::vector<unsigned char>& head) {
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (head.size() >= 8 && std::equal(png, png + 8, head.begin())) return Format::Png;
  if (head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

// The frame size from a JPEG's start-of-frame marker, read without decoding.
bool JpegSize(std::istream& in, int& w, int& h) {
  in.seekg(2);
  unsigned char m[9];
  while (in.read(reinterpret_cast<char*>(m), 4)) {
    if (m[0] != 0xFF) return false;
    int length = (m[2] << 8) | m[3];
    bool sof = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
    if (sof) {
      if (!in.read(reinterpret_cast<char*>(m), 5)) return false;
      h = (m[1] << 8) | m[2];
      w = (m[3] << 8) | m[4];
      return true;
    }
    if (length < 2) return false;
    in.seekg(length - 2, std::ios::cur);
  }
  return false;
}

bool TooLarge(int w, int h, const std::string& what, std::string& error) {
  if (w <= kLargestPictureSide && h <= kLargestPictureSide) return false;
  error = "picture too large (" + std::to_string(w) + " x " + std::to_string(h) + "): " + what;
  return true;
}

// SDL_image's decode of the picture `rw` reads, as RGBA pixels; frees `rw`.
// Only the decoder of the format the header showed runs: guessing again
// would hand a body that merely mentions "<svg" to the vector reader.
bool DecodeWithSdl(SDL_RWops* rw, const char* type, eng::Image& out) {
  SDL_Surface* read = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  SDL_Surface* rgba = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(read);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.channels = 4;
  out.pixels.resize(size_t(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(static_cast<unsigned char*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(out.width) * 4,
                out.pixels.begin() + ptrdiff_t(y) * out.width * 4);
  SDL_FreeSurface(rgba);
  return true;
}

bool ReadJpeg(const std::string& path, eng::Image& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  int w = 0, h = 0;
  if (!JpegSize(in, w, h) || w <= 0 || h <= 0) {
    error = "broken JPEG file: " + path;
    return false;
  }
  if (TooLarge(w, h, path, error)) return false;
  if (!DecodeWithSdl(SDL_RWFromFile(path.c_str(), "rb"), "JPG", out)) {
    error = "broken JPEG file: " + path;
    return false;
  }
  return true;
}

// The size in a PNG's header chunk, which follows the signature.
bool PngSize(const std::string& bytes, int& w, int& h) {
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto at = [&](size_t i) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[i + k]);
    return v;
  };
  if (at(16) > uint32_t(INT32_MAX) || at(20) > uint32_t(INT32_MAX)) return false;
  w = int(at(16));
  h = int(at(20));
  return true;
}

void FitInto(eng::Image& image, int maxSide) {
  int w, h;
  FitSize(image.width, image.height, maxSide, w, h);
  if (w != image.width || h != image.height) image = ScaleDown(image, w, h);
}

// What one target sample of a box filter from n samples down to m averages:
// the source samples it covers from `first` on, each weighted by how much of it is covered.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> BoxTaps(int n, int m) {
  std::vector<Taps> taps(static_cast<size_t>(m));
  double k = double(n) / m;
  for (int j = 0; j < m; ++j) {
    double a = j * k, b = (j + 1) * k;
    Taps& t = taps[size_t(j)];
    t.first = int(a);
    for (int i = t.first; i < n && i < b; ++i)
      t.weights.push_back(float((std::min<double>(b, i + 1) - std::max<double>(a, i)) / k));
  }
  return taps;
}

}  // namespace

void FitSize(int width, int height, int maxSide, int& outWidth, int& outHeight) {
  outWidth = width;
  outHeight = height;
  int longer = std::max(width, height);
  if (maxSide <= 0 || longer <= maxSide) return;
  double k = double(maxSide) / longer;
  outWidth = std::max(1, int(width * k + 0.5));
  outHeight = std::max(1, int(height * k + 0.5));
}

eng::Image ScaleDown(const eng::Image& src, int width, int height) {
  const int C = src.channels, W = src.width, H = src.height;
  const size_t srcRow = size_t(W) * C, row = size_t(width) * C;
  // Rows first (W -> width), then whole narrowed rows summed into each target
  // row, so both passes read memory in order; only the narrowed rows are floats.
  std::vector<Taps> across = BoxTaps(W, width), down = BoxTaps(H, height);
  std::vector<float> rows(row * H);
  for (int y = 0; y < H; ++y) {
    const unsigned char* in = src.pixels.data() + srcRow * size_t(y);
    float* out = rows.data() + row * size_t(y);
    for (int j = 0; j < width; ++j) {
      const Taps& t = across[size_t(j)];
      for (int c = 0; c < C; ++c) {
        float sum = 0;
        for (size_t i = 0; i < t.weights.size(); ++i) sum += t.weights[i] * in[(size_t(t.first) + i) * C + size_t(c)];
        out[size_t(j) * C + size_t(c)] = sum;
      }
    }
  }
  eng::Image out;
  out.width = width;
  out.height = height;
  out.channels = C;
  out.pixels.resize(row * height);
  std::vector<float> sum(row);
  for (int j = 0; j < height; ++j) {
    const Taps& t = down[size_t(j)];
    std::fill(sum.begin(), sum.end(), 0.f);
    for (size_t i = 0; i < t.weights.size(); ++i) {
      const float* in = rows.data() + row * (size_t(t.first) + i);
      for (size_t x = 0; x < row; ++x) sum[x] += t.weights[i] * in[x];
    }
    unsigned char* o = out.pixels.data() + row * size_t(j);
    for (size_t x = 0; x < row; ++x) o[x] = static_cast<unsigned char>(std::clamp(sum[x] + 0.5f, 0.f, 255.f));
  }
  return out;
}

eng::ImageRef LoadPicture(const std::string& path, int maxSide, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(8);
  if (!in || !in.read(reinterpret_cast<char*>(head.data()), 8)) {
    error = in ? "not a picture: " + path : "cannot open " + path;
    return nullptr;
  }
  in.close();
  auto image = std::make_shared<eng::Image>();
  bool ok = false;
  switch (Sniff(head)) {
    case Format::Png: ok = eng::ReadPng(path, *image, error, kLargestPictureSide); break;
    case Format::Jpeg: ok = ReadJpeg(path, *image, error); break;
    case Format::Unknown: error = "not a PNG or JPEG picture: " + path; break;
  }
  if (!ok) return nullptr;
  FitInto(*image, maxSide);
  return image;
}

eng::ImageRef DecodePicture(const std::string& bytes, int maxSide, const std::string& what, std::string& error) {
  std::vector<unsigned char> head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 8));
  Format format = Sniff(head);
  int w = 0, h = 0;
  bool sized = false;
  if (format == Format::Png) {
    sized = PngSize(bytes, w, h);
  } else if (format == Format::Jpeg) {
    std::istringstream in(bytes);
    sized = JpegSize(in, w, h);
  }
  if (format == Format::Unknown) {
    error = "not a PNG or JPEG picture: " + what;
    return nullptr;
  }
  if (!sized || w <= 0 || h <= 0) {
    error = "broken picture: " + what;
    return nullptr;
  }
  if (TooLarge(w, h, what, error)) return nullptr;
  auto image = std::make_shared<eng::Image>();
  const char* type = format == Format::Png ? "PNG" : "JPG";
  if (!DecodeWithSdl(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), type, *image)) {
    error = "broken picture: " + what;
    return nullptr;
  }
  FitInto(*image, maxSide);
  return image;
}

std::vector<eng::ImageRef> LoadPictures(const std::vector<std::string>& paths, int maxSide,
                                        std::vector<std::string>& errors) {
  std::vector<eng::ImageRef> out(paths.size());
  errors.assign(paths.size(), "");
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < paths.size(); i = next++) out[i] = LoadPicture(paths[i], maxSide, errors[i]);
  };
  size_t workers = eng::kHasThreads ? std::min<size_t>(paths.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8)) : 1;
  std::vector<std::thread> pool;
  for (size_t i = 1; i < workers; ++i) pool.emplace_back([&] {
      work();
      EndDecodingThread();
    });
  work();
  for (auto& t : pool) t.join();
  return out;
}

void EndDecodingThread() { SDL_TLSCleanup(); }

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) out.push_back(it->path().string());
  }
  return out;
}

}  // namespace plat
