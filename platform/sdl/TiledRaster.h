#pragma once
#include <SDL2/SDL_rect.h>

#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// A raster of a picture as tiles, without the tiles that are fully transparent:
// the software renderer's blending cost follows the area drawn, and large
// layers (foam, dust, prompts) are mostly empty.
struct RasterTile {
  SDL_Texture* texture = nullptr;  // owned by the renderer's texture cache
  SDL_Rect rect{0, 0, 0, 0};       // where it sits in the whole raster
  bool opaque = false;             // no transparent pixel: can be copied without blending
  SDL_Texture* faded = nullptr;    // the tile with its alpha already scaled (owned here)
  SDL_Surface* pixels = nullptr;   // its pixels, kept once the picture fades (owned here)
};

class TiledRaster {
 public:
  using Upload = std::function<SDL_Texture*(SDL_Surface*)>;
  static constexpr int kTile = 128;
  // Fading pictures are drawn from copies with their alpha scaled in steps of
  // 1/kFadeLevels: the software renderer blends those several times faster than
  // it applies an alpha modulation.
  static constexpr int kFadeLevels = 64;

  // Cuts `raster` (not taken) into tiles; `upload` makes each tile's texture.
  static TiledRaster Build(SDL_Surface* raster, const Upload& upload);

  // Makes the faded copies for alpha `level` / kFadeLevels; `reload` gives the
  // raster again the first time (its result is freed here). False when it cannot.
  bool PrepareFade(int level, const std::function<SDL_Surface*()>& reload, const Upload& upload);
  // Frees the faded copies and kept pixels.
  void DropFaded();

  int fullW = 0, fullH = 0;  // the whole raster
  std::vector<RasterTile> tiles;
  std::string path;  // what it was made from, to make it again
  int requestW = 0, requestH = 0;

 private:
  bool KeepPixels(SDL_Surface* raster);
  int fadedLevel_ = -1;
};

}  // namespace plat
