#pragma once
#include <string>

struct SDL_Surface;

namespace plat {

// A picture file read into memory; SVG is vector art rasterised at any size.
struct PictureFile {
  std::string bytes;
  bool vector = false;
};

// By the file name: ".svg" in any case.
bool IsVectorPicture(const std::string& file);
bool ReadPicture(const std::string& file, PictureFile& out, std::string& error);
// SVG at w x h (aspect kept), other formats at their own size; nullptr with an error.
SDL_Surface* RasterisePicture(const PictureFile& picture, int w, int h, std::string& error);

}  // namespace plat
