#include "platform/sdl/PictureRaster.h"

#include <SDL2/SDL_image.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace plat {

bool IsVectorPicture(const std::string& file) {
  // Asked for every drawn picture each frame: compared in place, nothing copied.
  constexpr char kExt[] = ".svg";
  if (file.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(file[file.size() - 4 + i])) != kExt[i]) return false;
  return true;
}

bool ReadPicture(const std::string& file, PictureFile& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  out.bytes = s.str();
  out.vector = IsVectorPicture(file);
  if (out.bytes.empty()) {
    error = "the file is empty";
    return false;
  }
  return true;
}

// SDL_image turns an SVG it cannot make sense of into a blank raster rather than an error.
// Its rasters are 32-bit with alpha, read in place: a copy of a screen-sized one costs more than the look.
static bool IsBlank(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (f->BytesPerPixel != 4 || !f->Amask) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    bool blank = rgba && IsBlank(rgba);
    if (rgba) SDL_FreeSurface(rgba);
    return blank;
  }
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] & f->Amask) return false;
  }
  return true;
}

SDL_Surface* RasterisePicture(const PictureFile& picture, int w, int h, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), int(picture.bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* s = picture.vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) {
    error = picture.vector ? std::string("not a readable SVG: ") + IMG_GetError() : IMG_GetError();
  } else if (picture.vector && IsBlank(s)) {
    SDL_FreeSurface(s);
    s = nullptr;
    error = "the SVG draws nothing (its body is broken or empty)";
  }
  return s;
}

}  // namespace plat
