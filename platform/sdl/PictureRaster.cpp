#include "platform/sdl/PictureRaster.h"

#include <SDL2/SDL_image.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace plat {

bool IsVectorPicture(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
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

SDL_Surface* RasterisePicture(const PictureFile& picture, int w, int h, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), int(picture.bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* s = picture.vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) error = picture.vector ? std::string("not a readable SVG: ") + IMG_GetError() : IMG_GetError();
  return s;
}

}  // namespace plat
