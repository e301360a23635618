#pragma once
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <functional>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// A raster of a picture as tiles, without the tiles that are fully transparent:
// the software renderer's blending cost follows the area drawn, and large
// layers (foam, dust, prompts) are mostly empty.
struct RasterTile {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{0, 0, 0, 0};     // where it sits in the whole raster
  bool opaque = false;           // no transparent pixel: copied without blending
  SDL_Texture* faded = nullptr;  // the tile with its alpha scaled, rewritten in place as the fade moves
  SDL_Surface* pixels = nullptr; // its pixels, kept once the picture fades
};

// Owns its textures: a raster leaves the cache whole, faded copies included.
class TiledRaster {
 public:
  // Makes a texture of a surface: opaque ones in the output's own format (then
  // drawn as plain copies), streaming ones writable in place.
  using Upload = std::function<SDL_Texture*(SDL_Surface*, bool opaque, bool streaming)>;
  static constexpr int kTile = 128;
  // Fading pictures are drawn from copies with their alpha scaled in steps of
  // 1/kFadeLevels: the software renderer blends those several times faster than
  // it applies an alpha modulation.
  static constexpr int kFadeLevels = 64;

  TiledRaster() = default;
  ~TiledRaster();
  TiledRaster(TiledRaster&& o) noexcept;
  TiledRaster& operator=(TiledRaster&& o) noexcept;
  TiledRaster(const TiledRaster&) = delete;
  TiledRaster& operator=(const TiledRaster&) = delete;

  // Cuts `raster` (not taken; 32-bit with alpha) into tiles of `side` pixels;
  // `upload` makes each tile's texture.
  static TiledRaster Build(SDL_Surface* raster, int side, const Upload& upload);

  // Brings the faded copies to alpha `level` / kFadeLevels; `reload` gives the
  // raster again the first time (its result is freed here). False when it cannot.
  bool PrepareFade(int level, const std::function<SDL_Surface*()>& reload, const Upload& upload);
  int fadedLevel() const { return fadedLevel_; }
  // Texture memory held, faded copies and kept pixels included.
  size_t bytes() const;

  int fullW = 0, fullH = 0;  // the whole raster
  std::vector<RasterTile> tiles;

 private:
  bool KeepPixels(SDL_Surface* raster);
  void Release();
  int fadedLevel_ = -1;
};

}  // namespace plat
