/*
 * Turns a picture file, or the bytes of one, into an image, and lists a folder's files by pattern.
 * The first bytes, not the file name, decide the format and with it the one decoder that runs. A
 * PNG whose header declares too long a side is turned away before its decoder starts; other
 * pictures go through Decode, which hands on the shared memory budget. Decoders answer with a
 * DecodeFailure, and the two loading functions turn that into words, since they know the path or
 * name to show. FitSize also gives the PNG decoder its target size.
 */
#include "platform/gallery/PictureFiles.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/gallery/DecodeBudget.h"
#include "platform/gallery/JpegPicture.h"
#include "platform/gallery/PngPicture.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

enum class Format { Unknown, Png, Jpeg };

// Each length test comes before the bytes are looked at, so short or empty input is Unknown and
// nothing past `n` is read.
Format Sniff(const unsigned char* head, size_t n) {
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n >= 8 && std::equal(png, png + 8, head)) return Format::Png;
  if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

// The size a PNG's header chunk declares, read before the decoder checks the
// chunk, so that a picture too large is refused as such even when the rest is broken.
bool DeclaresTooLarge(const unsigned char* head, size_t n) {
  // The signature takes bytes 0 to 7, the chunk's length 8 to 11 and its type 12 to 15; width and
  // height follow at 16 and 20. With fewer than 24 bytes the answer is false, and the decoder is
  // left to find the picture broken.
  if (n < 24 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  // Big-endian, compared unsigned: a side with its top bit set counts as huge, not as negative.
  // Bytes 00 00 20 01 give 8193, one more than the limit.
  auto at = [&](size_t i) { return (uint32_t(head[i]) << 24) | (head[i + 1] << 16) | (head[i + 2] << 8) | head[i + 3]; };
  return at(16) > uint32_t(kLargestPictureSide) || at(20) > uint32_t(kLargestPictureSide);
}

// unique_ptr calls this for a non-null pointer only, so fclose never gets a null.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Regular files only, opened without waiting: a picked path may name a pipe or a device.
File OpenPicture(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  // The type is asked of the open descriptor, not of the path, so the file checked is the very one
  // that will be read.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = fd < 0 ? "cannot open " + path : "not a picture file: " + path;
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success the FILE owns the descriptor and closes it; only when fdopen fails must it be
  // closed by hand.
  File file(::fdopen(fd, "rb"));
  if (!file) {
    ::close(fd);
    error = "cannot open " + path;
  }
  return file;
}

// Only the decoder of the format the header showed runs: guessing again would
// hand a body that merely mentions "<svg" to another format's reader.
DecodeFailure Decode(Format format, PictureBytes& in, int maxSide, eng::Image& out) {
  DecodeBudget& budget = PictureDecodeBudget();
  if (format == Format::Png) return DecodePng(in, maxSide, kLargestPictureSide, budget, out);
  return DecodeJpeg(in, maxSide, kLargestPictureSide, budget, out);
}

// The words of a refusal; `broken` says it for the picture's kind and source.
std::string Why(DecodeFailure failure, const std::string& broken, const std::string& what) {
  switch (failure) {
    case DecodeFailure::TooLarge: return "picture too large (more than " + std::to_string(kLargestPictureSide) +
                                         " pixels a side): " + what;
    case DecodeFailure::NoMemory: return "picture needs more memory than pictures may take: " + what;
    // Broken ends here; None does not come, as both callers return the image before asking for
    // words.
    default: return broken + what;
  }
}

}  // namespace

void FitSize(int width, int height, int maxSide, int& outWidth, int& outHeight) {
  outWidth = width;
  outHeight = height;
  int longer = std::max(width, height);
  if (maxSide <= 0 || longer <= maxSide) return;
  // One factor serves both sides, rounded to the nearest pixel: 4000x3000 with maxSide 1000 gives
  // k = 0.25 and 1000x750. A very thin picture keeps at least one pixel: 8000x2 with maxSide 100
  // has a height of 0.025, which becomes 1.
  double k = double(maxSide) / longer;
  outWidth = std::max(1, int(width * k + 0.5));
  outHeight = std::max(1, int(height * k + 0.5));
}

eng::ImageRef LoadPicture(const std::string& path, int maxSide, std::string& error) {
  File file = OpenPicture(path, error);
  if (!file) return nullptr;
  PictureBytes in{file.get()};
  unsigned char head[24];
  size_t n = in.Read(head, sizeof head);
  Format format = Sniff(head, n);
  if (format == Format::Unknown) {
    error = n < 8 ? "not a picture: " + path : "not a PNG or JPEG picture: " + path;
    return nullptr;
  }
  std::fseek(file.get(), 8, SEEK_SET);  // the PNG decoder goes on after the signature
  auto image = std::make_shared<eng::Image>();
  DecodeFailure failure = format == Format::Png && DeclaresTooLarge(head, n) ? DecodeFailure::TooLarge
                                                                              : Decode(format, in, maxSide, *image);
  image->source = path;
  if (failure == DecodeFailure::None) return image;
  error = Why(failure, format == Format::Png ? "broken PNG file: " : "broken JPEG file: ", path);
  return nullptr;
}

eng::ImageRef DecodePicture(const std::string& bytes, int maxSide, const std::string& what, std::string& error) {
  Format format = Sniff(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (format == Format::Unknown) {
    error = "not a PNG or JPEG picture: " + what;
    return nullptr;
  }
  // Sniff needs eight bytes to say PNG, so starting at 8 never passes the end, which the
  // subtraction in PictureBytes::Read relies on.
  PictureBytes in{nullptr, &bytes, format == Format::Png ? size_t(8) : size_t(0)};
  auto image = std::make_shared<eng::Image>();
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  DecodeFailure failure = format == Format::Png && DeclaresTooLarge(head, bytes.size())
                              ? DecodeFailure::TooLarge
                              : Decode(format, in, maxSide, *image);
  image->source = what;
  if (failure == DecodeFailure::None) return image;
  error = Why(failure, "broken picture: ", what);
  return nullptr;
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  // The order is whatever the file system gives. An error while stepping on ends the loop and
  // keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from `ec`, so that one entry whose type cannot be read is skipped without ending
    // the listing.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    // FNM_PERIOD keeps hidden files out: "*.png" does not match ".thumb.png", as a leading dot
    // must be written in the pattern.
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) out.push_back(it->path().string());
  }
  return out;
}

}  // namespace plat
