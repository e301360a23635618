#pragma once
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/FadedLoops.h"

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
  SDL_Surface* pixels = nullptr; // its pixels, kept once the picture fades
};

// The tiles with their alpha scaled to one level, in the order of the tiles.
struct FadedCopy {
  int level = -1;
  long frame = -1;  // the last frame that drew it
  std::vector<SDL_Texture*> tiles;
};

// A draw the software renderer would turn or mirror: the part of the
// raster drawn (raster pixels), its matrix to the output without the
// translation in 1/kShapeSteps, and its tint.
struct ShapeKey {
  static constexpr int kShapeSteps = 1024;
  SDL_Rect part{0, 0, 0, 0};
  int a = 0, b = 0, c = 0, d = 0;
  uint8_t r = 255, g = 255, bl = 255, alpha = 255;
  bool operator==(const ShapeKey& o) const;
  // The matrix the copy is made with (from the steps, so equal keys make equal copies).
  eng::Affine Matrix() const;
};

class TiledRaster;
struct PremultipliedPart;
struct ShapedCopy;

// Owns its textures: a raster leaves the cache whole, faded copies included.
class TiledRaster {
 public:
  // Makes a texture of a surface: opaque ones in the output's own format (then
  // drawn as plain copies), streaming ones writable in place.
  using Upload = std::function<SDL_Texture*(SDL_Surface*, bool opaque, bool streaming)>;
  static constexpr int kTile = 128;
  // Fading pictures are drawn with their alpha scaled in steps of 1/kFadeLevels;
  // where SDL draws them, from copies at that level: the software renderer
  // blends those several times faster than it applies an alpha modulation.
  static constexpr int kFadeLevels = plat::kFadeLevels;

  TiledRaster() = default;
  ~TiledRaster();
  TiledRaster(TiledRaster&& o) noexcept;
  TiledRaster& operator=(TiledRaster&& o) noexcept;
  TiledRaster(const TiledRaster&) = delete;
  TiledRaster& operator=(const TiledRaster&) = delete;

  // Cuts `raster` (not taken; 32-bit with alpha) into tiles of `side` pixels;
  // `upload` makes each tile's texture. `fading`: the picture is drawn faded
  // from the start, so its pixels are kept for the faded copies at once;
  // `shaped`: likewise for shaped copies.
  static TiledRaster Build(SDL_Surface* raster, int side, const Upload& upload, bool fading = false,
                           bool shaped = false);

  // Small rasters keep a copy for each alpha level they are drawn at (particles
  // fading each at its own pace), large ones as many as fit this many bytes.
  static constexpr size_t kFadeBytes = size_t(1) << 20;

  // The copy at alpha `level` / kFadeLevels drawn in `frame`: one kept from
  // before, else a new one, else the one drawn least lately rewritten. A copy
  // this frame drew already is rewritten only when no other can be, and then
  // `rewriting` is called first. `reload` gives the raster again the first
  // time (its result is freed here). Null when no copy can be made.
  const FadedCopy* Fade(int level, long frame, const std::function<SDL_Surface*()>& reload, const Upload& upload,
                        const std::function<void()>& rewriting);
  // Copies of at most this many bytes are kept for each raster beside the ones
  // the current frame draws (a spinning particle of one picture drawn many times).
  static constexpr size_t kShapeBytes = size_t(256) << 10;

  // The raster drawn as `key` says, as a raster of its own at output
  // resolution placed at `ShapedCopy::box` (relative to where the matrix puts
  // the raster's origin), made only as far as it lies in `seen` (the draw's
  // clip, in the same pixels): one kept from before, else a new one. `reload`
  // gives the raster the first time (freed here). Null when no copy can be made.
  const ShapedCopy* Shape(const ShapeKey& key, const SDL_Rect& seen, long frame,
                          const std::function<SDL_Surface*()>& reload, const Upload& upload);
  // Texture memory held, faded and shaped copies and kept pixels included.
  size_t bytes() const;

  int fullW = 0, fullH = 0;  // the whole raster
  std::vector<RasterTile> tiles;

 private:
  bool KeepPixels(SDL_Surface* raster);
  bool Rewrite(FadedCopy& copy, int level, const Upload& upload);
  void Release();
  void KeepSource(SDL_Surface* raster);
  void DropShapes(long frame);
  std::vector<FadedCopy> fades_;
  std::unique_ptr<PremultipliedPart> source_;  // for shaped copies
  std::vector<ShapedCopy> shapes_;
};

struct ShapedCopy {
  ShapeKey key;
  long frame = -1;  // the last frame that drew it
  SDL_Rect whole{0, 0, 0, 0};  // the whole copy the key makes
  SDL_Rect box{0, 0, 0, 0};    // the part of it made, where it lies seen
  TiledRaster copy;
};

}  // namespace plat
