#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/render/FrameTape.h"
#include "engine/render/IRenderer.h"
#include "platform/sdl/DiskRasterCache.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RasterAhead.h"
#include "platform/sdl/StaticLayer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TiledRaster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace plat {

struct SdlRendererOptions {
  eng::Vec2 designSize;  // the game's screen in design pixels; required
  bool headless = true;  // off screen on a surface of the design size, no video subsystem needed
  int windowWidth = 540, windowHeight = 960;
  std::string title = "Makeover";
  std::string iconFile;     // SVG, relative to contentDir; empty: no icon
  std::string contentDir;  // sprite paths are relative to it
  std::string cacheDir;    // rasters kept on disk; empty: none
  // Rasters kept in memory, faded copies included; 0: kScreensOfRasters screens of the output.
  size_t textureBudgetBytes = 0;
  bool forceSoftware = false;       // a window on SDL's software renderer even with a GPU at hand
  bool composeStaticLayers = true;  // draws every frame shares from its start come from one composed layer
  bool drawChangesOnly = true;  // where the output keeps its pixels, a frame redraws only where it changed
  bool ownPixelLoops = true;    // plain draws on the software renderer through our own loops (off: all through SDL)
  // Headless: a frame's draws are held until it is read or ends, so the pictures it needs are made side by side first.
  bool rasteriseAhead = true;
};

// The engine's renderer over SDL: a letterboxed window (on the GPU when the
// machine has one, else SDL's software renderer) or an off-screen surface.
// Sprites are rasterised at the size they are drawn.
class SdlRenderer : public eng::IRenderer {
 public:
  // nullptr after a console error when the window or renderer cannot be made.
  static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(eng::Color clear) override;
  void DrawSprite(const eng::SpriteDraw& d) override;
  void DrawText(const eng::TextDraw& d) override;
  void DrawImage(const eng::ImageDraw& d) override;
  void PushClip(eng::Vec2 min, eng::Vec2 max) override;
  void PopClip() override;
  void EndFrame() override;
  void SkipFrame() override;  // a shake runs on through undrawn frames
  bool RepeatFrame() override;
  bool Capture(eng::Image& out) override;
  bool ReadScreen(eng::Image& out) override;
  bool BeginPhoto(eng::Color clear) override;
  bool EndPhoto(eng::Image& out) override;
  float MeasureTextWidth(const eng::TextDraw& d) override;

  // Offsets the whole frame a few pixels for a moment (the desktop's vibration).
  void Shake(float seconds);
  // Whether the last frame drawn was drawn whole, and the rectangles it drew again when not.
  bool drewWhole() const { return layer_->drewWhole(); }
  const std::vector<SDL_Rect>& damage() const { return layer_->damage(); }

  // Where the frame sits in the window now (pointer events use it between frames).
  Letterbox letterbox() const;
  SDL_Window* window() const { return window_; }

  struct Stats {
    int rasterised = 0;  // pictures rasterised from their files
    int diskHits = 0;    // rasters read back from the disk cache
  };
  const Stats& stats() const { return stats_; }
  // Rasters held in memory and their bytes, faded copies included.
  size_t rasterCount() const { return textures_.count(); }
  size_t rasterBytes() const { return textures_.bytes(); }
  size_t peakRasterBytes() const { return textures_.peakBytes(); }
  size_t openFonts() const { return fonts_.openCount(); }
  // Whether the window's renderer runs on the GPU.
  bool accelerated() const { return accelerated_; }
  // Draws the current composed layer stands for (0: none).
  size_t composedDraws() const { return layer_ ? layer_->composedDraws() : 0; }

 private:
  explicit SdlRenderer(const SdlRendererOptions& options);
  static int WatchWindow(void* self, SDL_Event* e);
  bool Open();
  bool OpenWindow();
  void ChooseFormats();
  eng::Affine ToOutput(const eng::Affine& toScreen) const;
  SDL_Rect Clip() const;
  TiledRaster* SpriteTexture(const eng::Sprite& s, const eng::Affine& m, bool fading, int& w, int& h);
  // The raster size a sprite drawn through m is made at (0 x 0: a bitmap at its own size).
  void RasterSize(const eng::Sprite& s, const eng::Affine& m, int& w, int& h);
  // Whether a draw is held for later (headless); DrawHeld makes what they need side by side, then draws them.
  template <class Draw>
  bool Hold(const Draw& d);
  void DrawHeld();
  void KeepFinished();
  // Draws the part `local` of a raster laid over `place` (local coordinates), faded at alpha levels.
  void DrawRaster(TiledRaster& r, const std::function<SDL_Surface*()>& reload, SDL_FRect place, SDL_FRect local,
                  const eng::Affine& m, eng::Color c);
  // A turned or mirrored draw made from a copy at output resolution, on the software renderer.
  bool DrawShaped(TiledRaster& r, const std::function<SDL_Surface*()>& reload, SDL_FRect place, SDL_FRect local,
                  const eng::Affine& m, eng::Color c);
  // The draw of one tile's share of `local` (false: none of it shows).
  bool TileQuad(const RasterTile& tile, const TiledRaster& r, SDL_FRect place, SDL_FRect local, const eng::Affine& m,
                eng::Color c, DrawCommand& cmd) const;
  // The raster's copy at this alpha level, made or rewritten as needed (null: none can be made).
  const FadedCopy* FadedCopyOf(TiledRaster& r, int level, const std::function<SDL_Surface*()>& reload);
  // Whether a draw in this colour, faded, is faded by our own loops where its tiles go unscaled.
  bool FadesAsItBlends(eng::Color c) const;
  SDL_Surface* LoadRaster(const std::string& path, int w, int h);
  // A raster made for a picture, counted and kept on disk; null after its error line.
  SDL_Surface* Received(MadeRaster& made, int w, int h);
  // Whether the picture is one colour all over (FlatPicture.h), read once a path.
  bool Flat(const std::string& path);
  SDL_Surface* TextSurface(const eng::TextDraw& d, int px, float boxWidthPx);
  SDL_Surface* ImageSurface(const eng::Image& image);
  // `fading`: drawn faded from the start, so the pixels for its faded copies stay at hand;
  // `shaped(w, h)`: whether a raster of that size is first drawn through a shaped copy, likewise.
  TiledRaster* Keep(const TextureKeyView& key, SDL_Surface* raster, bool fading,
                    const std::function<bool(int, int)>& shaped, std::weak_ptr<const void> owner = {});
  // Whether the raster drawn over `place` through m needs a shaped copy on this renderer.
  bool Shaped(const eng::Affine& m, SDL_FRect place, int w, int h) const;
  SDL_Surface* WithAlpha(SDL_Surface* s);  // takes s; the tiles' own format
  void LetGoOfPhotoRaster();  // the large raster just made for a photo, once drawn
  SDL_Texture* Upload(SDL_Surface* s, bool opaque, bool streaming);
  bool Visible(const eng::Affine& m, SDL_FRect local) const;
  // Draws the texture part src so that the local rectangle (x, y, w, h) lands where m maps it.
  void DrawQuad(SDL_Texture* t, const SDL_Rect& src, SDL_FRect local, const eng::Affine& m, eng::Color c);
  // The same draw, made and not drawn (false: nothing of it shows).
  bool Quad(SDL_Texture* t, const SDL_Rect& src, SDL_FRect local, const eng::Affine& m, eng::Color c,
            DrawCommand& cmd) const;
  void ErrorOnce(const std::string& key, const std::string& line);

  SdlRendererOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless only
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  uint32_t opaqueFormat_ = 0, alphaFormat_ = 0;  // the output's channel order, without and with alpha
  std::unique_ptr<StaticLayer> layer_;
  // While a photo is drawn: its picture, and the window's layer and view to go back to.
  SDL_Texture* photo_ = nullptr;
  TiledRaster* drawnOnce_ = nullptr;  // made for the photo's draw under way
  std::unique_ptr<StaticLayer> windowLayer_;
  Letterbox windowView_;
  long frame_ = 0;
  Letterbox view_;
  eng::Vec2 shakeOffset_;  // output pixels, this frame
  int shakeFrames_ = 0, shakeFramesLeft_ = 0;
  std::vector<SDL_Rect> clips_;
  TextureCache textures_;
  DiskRasterCache disk_;
  std::unique_ptr<RasterAhead> ahead_;  // in the tiles' format, known once open
  eng::FrameTape held_;
  bool holding_ = false;  // draws go to held_
  bool wanting_ = false;  // the held draws are gone through for the pictures they need, nothing drawn
  // How the held draws first use each picture made ahead, to cut it into tiles as it comes.
  struct Wanted {
    std::string path;
    int w, h;
    eng::Affine m;
    eng::Vec2 size;
    bool fading;
  };
  std::vector<Wanted> wanted_;
  Fonts fonts_;
  std::set<std::string> reported_;  // pictures whose failure was logged
  std::unordered_map<std::string, bool> flat_;
  Stats stats_;
};

}  // namespace plat
