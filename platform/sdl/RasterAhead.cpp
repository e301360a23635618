#include "platform/sdl/RasterAhead.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/sdl/DiskRasterCache.h"
#include "platform/sdl/PictureRaster.h"

namespace plat {

namespace {
// SDL_image's rasters are RGBA bytes and the tiles mostly ARGB words: the same
// pixels with red and blue swapped, done in place rather than into a copy of a
// screen-sized raster. Takes `raster`; null when it cannot be converted.
SDL_Surface* InFormat(SDL_Surface* raster, uint32_t format) {
  if (raster->format->format == format) return raster;
  SDL_Surface* out = nullptr;
  if (raster->format->format == SDL_PIXELFORMAT_ABGR8888 && format == SDL_PIXELFORMAT_ARGB8888 &&
      !(raster->flags & SDL_PREALLOC) && !SDL_MUSTLOCK(raster) &&
      (out = SDL_CreateRGBSurfaceWithFormatFrom(raster->pixels, raster->w, raster->h, 32, raster->pitch, format))) {
    for (int y = 0; y < raster->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(raster->pixels) + size_t(y) * raster->pitch);
      for (int x = 0; x < raster->w; ++x) {
        Uint32 p = row[x];
        row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
      }
    }
    // The pixels change hands: `out` frees them as `raster` would have.
    out->flags = (out->flags & ~SDL_PREALLOC) | (raster->flags & SDL_SIMD_ALIGNED);
    raster->flags |= SDL_PREALLOC;
  } else {
    out = SDL_ConvertSurfaceFormat(raster, format, 0);
  }
  SDL_FreeSurface(raster);
  return out;
}
}  // namespace

MadeRaster MakeRaster(const RasterSource& source, const std::string& path, int w, int h) {
  MadeRaster made;
  std::string file = (std::filesystem::path(source.contentDir) / path).string();
  PictureFile picture;
  std::string error;
  if (!ReadPicture(file, picture, error)) {
    made.errorKey = path;
    made.error = "picture " + path + ": " + error + " (" + file + ")";
    return made;
  }
  made.vector = picture.vector;
  made.hash = HashBytes(picture.bytes);
  if (picture.vector && source.disk && (made.raster = source.disk->Load(made.hash, w, h))) {
    made.fromDisk = true;
    return made;
  }
  SDL_Surface* raster = RasterisePicture(picture, w, h, error);
  if (!raster) {
    made.errorKey = path;
    made.error = "picture " + path + ": " + error;
    return made;
  }
  // Kept in the tiles' format, so a disk hit goes to the tiles unconverted.
  if (!(made.raster = InFormat(raster, source.format))) {
    made.errorKey = "convert";
    made.error = std::string("renderer: cannot convert a raster: ") + SDL_GetError();
  }
  return made;
}

struct RasterAhead::Slot {
  std::string path;
  int w, h;
  MadeRaster made;
  bool taken = false;
  bool Is(const std::string& p, int pw, int ph) const { return !taken && w == pw && h == ph && path == p; }
  ~Slot() {
    if (made.raster) SDL_FreeSurface(made.raster);
  }
};

RasterAhead::RasterAhead(RasterSource source)
    : source_(std::move(source)), makers_(eng::SideBySide::WorkersFor(std::thread::hardware_concurrency())) {}

RasterAhead::~RasterAhead() = default;

bool RasterAhead::Want(const std::string& path, int w, int h) {
  for (const auto& s : slots_)
    if (s->Is(path, w, h)) return false;
  slots_.push_back(std::make_shared<Slot>(Slot{path, w, h, {}, false}));
  return true;
}

void RasterAhead::Start() {
  // The largest take longest: started first, the rest fit in beside them.
  std::stable_sort(slots_.begin(), slots_.end(),
                   [](const auto& a, const auto& b) { return int64_t(a->w) * a->h > int64_t(b->w) * b->h; });
  std::vector<std::function<void()>> pieces;
  for (const auto& s : slots_)
    pieces.push_back([s, source = &source_, caller = std::this_thread::get_id()] {
      s->made = MakeRaster(*source, s->path, s->w, s->h);
      // SDL keeps an error line per thread and frees it only for threads of its own.
      if (std::this_thread::get_id() != caller) SDL_TLSCleanup();
    });
  makers_.Start(std::move(pieces));
  started_ = slots_.size();
}

MadeRaster RasterAhead::Take(const std::string& path, int w, int h) {
  for (size_t i = 0; i < started_; ++i)
    if (slots_[i]->Is(path, w, h)) {
      makers_.Wait(i);
      Slot& s = *slots_[i];
      MadeRaster made = std::move(s.made);
      s.made.raster = nullptr;
      s.taken = true;  // a second draw of it (a faded copy's reload) makes it again
      return made;
    }
  return MakeRaster(source_, path, w, h);
}

bool RasterAhead::TakeFinished(std::string& path, int& w, int& h, MadeRaster& made) {
  for (size_t i; (i = makers_.Collect()) != eng::SideBySide::kNone;) {
    Slot& s = *slots_[i];
    if (!s.made.raster) continue;
    path = s.path, w = s.w, h = s.h;
    made = std::move(s.made);
    s.made.raster = nullptr;
    s.taken = true;
    return true;
  }
  return false;
}

void RasterAhead::Drop() {
  makers_.Start({});
  slots_.clear();
  started_ = 0;
}

}  // namespace plat
