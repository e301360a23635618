#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

#include "engine/io/Log.h"
#include "platform/sdl/FlatPicture.h"
#include "platform/sdl/GpuDevice.h"
#include "platform/sdl/PictureRaster.h"
#include "platform/sdl/WindowIdentity.h"

namespace plat {

namespace {
constexpr int kMaxRasterSide = 4096;
// A picture of one colour is rasterised this small at any scale (a dimming shade over the screen).
constexpr float kFlatRasterSide = 16;
constexpr float kMinRasterScale = 1.f / 32;
constexpr float kShakeAmplitude = 10;  // design pixels at the start of a shake
// Shakes count frames, not wall time, so headless captures stay deterministic.
constexpr float kShakeFramesPerSecond = 60;
constexpr int kMaxTextPx = 1000;  // output pixels; beyond it a glyph is larger than the screen
// Rasters no frame has drawn for this long (a scene left behind) give their memory back.
constexpr int kStaleFrames = 600;
// Rasters held, in screens of the output's pixels (25 MB in a 540 x 960 window,
// 100 MB at 1080 x 1920): a scene's pictures with room for the next one's.
constexpr size_t kScreensOfRasters = 12;
// A photo in a window of another size draws at design size, rasters no window
// frame uses: the large ones (a backdrop, the figure) go as soon as drawn, so
// the photo never holds a second screen's worth of them.
constexpr size_t kPhotoRasterBytes = size_t(1) << 20;

// A matrix gone wrong (a zero-size parent, a runaway tween) must not reach SDL as a size.
bool Finite(const eng::Affine& m) { return std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty); }

Uint8 To255(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Half-octave steps of the on-screen scale, so a tweened scale re-rasterises
// only every 41 % of growth.
float BucketScale(float scale) {
  scale = std::max(scale, kMinRasterScale);
  float steps = std::ceil(2 * std::log2(scale) - 1e-3f);
  return std::exp2(steps / 2);
}

// From a raster's pixels to the output, for a raster of w x h laid over `place` (local coordinates).
eng::Affine RasterToOutput(const eng::Affine& m, SDL_FRect place, int w, int h) {
  return m * eng::Affine{place.w / float(w), 0, 0, place.h / float(h), place.x, place.y};
}

// The same channel order with an alpha channel in the spare byte (32-bit formats only).
uint32_t WithAlphaChannel(uint32_t format) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_BYTESPERPIXEL(format) != 4 ||
      !SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a))
    return SDL_PIXELFORMAT_ARGB8888;
  return a ? format : SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
}

// Mesa's software rasterisers report themselves as accelerated GL.
bool SoftwareGl() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("SwiftShader") != std::string::npos;
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& options) {
  if (!(options.designSize.x >= 1 && options.designSize.y >= 1)) {
    eng::Log::Error("renderer: the game gave no design size");
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> r(new SdlRenderer(options));
  if (!r->Open()) return nullptr;
  return r;
}

SdlRenderer::SdlRenderer(const SdlRendererOptions& options)
    : options_(options), textures_(options.textureBudgetBytes, kStaleFrames), disk_(options.cacheDir) {}

// The window's pixels are gone when it is uncovered or gets a new surface: the next frame is drawn whole.
int SdlRenderer::WatchWindow(void* self, SDL_Event* e) {
  auto* r = static_cast<SdlRenderer*>(self);
  if (e->type == SDL_WINDOWEVENT && r->window_ && e->window.windowID == SDL_GetWindowID(r->window_) &&
      (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
       e->window.event == SDL_WINDOWEVENT_RESTORED) && r->layer_)
    r->layer_->Invalidate();
  return 1;
}

SdlRenderer::~SdlRenderer() {
  if (window_) SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
  if (photo_) SDL_DestroyTexture(photo_);
  textures_.Clear();  // textures belong to the renderer
  layer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (target_) SDL_FreeSurface(target_);
}

bool SdlRenderer::Open() {
  if (options_.headless) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, int(options_.designSize.x), int(options_.designSize.y), 32,
                                             SDL_PIXELFORMAT_RGB888);
    if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
  } else {
    OpenWindow();
  }
  if (!renderer_) {
    eng::Log::Error(std::string(options_.headless ? "off-screen renderer: " : "window: ") + SDL_GetError());
    return false;
  }
  ChooseFormats();
  ahead_ = std::make_unique<RasterAhead>(RasterSource{options_.contentDir, &disk_, alphaFormat_});
  holding_ = options_.headless && options_.rasteriseAhead;
  // A GPU's back buffer is undefined after a present; a surface keeps its pixels.
  layer_ = std::make_unique<StaticLayer>(renderer_, opaqueFormat_, options_.composeStaticLayers,
                                         options_.drawChangesOnly && !accelerated_);
  view_ = letterbox();
  return true;
}

bool SdlRenderer::OpenWindow() {
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  SDL_AddEventWatch(&SdlRenderer::WatchWindow, this);
  if (!options_.iconFile.empty()) SetWindowIcon(window_, (std::filesystem::path(options_.contentDir) / options_.iconFile).string());
  if (!options_.forceSoftware && HasGpuDevice()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info;
    accelerated_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_ACCELERATED) && !(std::string(info.name).rfind("opengl", 0) == 0 && SoftwareGl());
    if (renderer_ && !accelerated_) SDL_DestroyRenderer(renderer_), renderer_ = nullptr;
  }
  if (!renderer_) {
    // Straight to the window's own pixels: no GL context in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer_ != nullptr;
}

// Textures in the output's own channel order: opaque tiles are then drawn as
// plain copies and the rest blend on SDL's fast paths.
void SdlRenderer::ChooseFormats() {
  uint32_t out = SDL_PIXELFORMAT_ARGB8888;
  SDL_RendererInfo info;
  if (target_)
    out = target_->format->format;
  else if (!accelerated_)
    out = SDL_GetWindowPixelFormat(window_);
  else if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0)
    out = info.texture_formats[0];
  alphaFormat_ = WithAlphaChannel(out);
  opaqueFormat_ = !SDL_ISPIXELFORMAT_FOURCC(out) && SDL_BYTESPERPIXEL(out) == 4 ? out : alphaFormat_;
}

Letterbox SdlRenderer::letterbox() const {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (window_)
    SDL_GetWindowSize(window_, &ww, &wh);
  else
    ww = ow, wh = oh;
  return Letterbox::Fit(options_.designSize, ow, oh, ww, wh);
}

void SdlRenderer::Shake(float seconds) {
  shakeFrames_ = shakeFramesLeft_ = std::max(1, int(std::lround(seconds * kShakeFramesPerSecond)));
}

void SdlRenderer::BeginFrame(eng::Color clear) {
  DrawHeld();
  disk_.ReportFailures();
  view_ = letterbox();
  shakeOffset_ = {};
  if (shakeFramesLeft_ > 0) {
    static constexpr eng::Vec2 kPattern[] = {{1, 0.3f}, {-0.8f, -0.6f}, {0.5f, 0.9f}, {-0.3f, -1}};
    float fade = float(shakeFramesLeft_) / shakeFrames_;
    shakeOffset_ = kPattern[shakeFramesLeft_ % 4] * (kShakeAmplitude * view_.scale * fade);
    --shakeFramesLeft_;
  }
  clips_.clear();
  textures_.NextFrame(++frame_);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (options_.textureBudgetBytes == 0) textures_.SetBudget(kScreensOfRasters * 4 * size_t(ow) * size_t(oh));
  SDL_Rect f = view_.Viewport();
  std::vector<SDL_Rect> bars;  // the output outside the frame
  if (f.x > 0) bars.push_back({0, 0, f.x, oh});
  if (f.x + f.w < ow) bars.push_back({f.x + f.w, 0, ow - f.x - f.w, oh});
  if (f.y > 0) bars.push_back({f.x, 0, f.w, f.y});
  if (f.y + f.h < oh) bars.push_back({f.x, f.y + f.h, f.w, oh - f.y - f.h});
  // The software renderer's textures and output are plain memory our own loops draw into.
  layer_->DrawInto(accelerated_ || !options_.ownPixelLoops ? nullptr : target_ ? target_ : SDL_GetWindowSurface(window_));
  layer_->Begin({To255(clear.r), To255(clear.g), To255(clear.b), 255}, f, bars);
}

void SdlRenderer::EndFrame() {
  DrawHeld();
  layer_->Finish();
  if (!window_ || (!accelerated_ && !layer_->drewWhole())) {
    SDL_RenderFlush(renderer_);
    // The window's surface is ours: only what was drawn again goes to the screen.
    const std::vector<SDL_Rect>& d = layer_->damage();
    if (window_ && !d.empty()) SDL_UpdateWindowSurfaceRects(window_, d.data(), int(d.size()));
    return;
  }
  SDL_RenderPresent(renderer_);
}

// The output keeps the last frame unless it is a photo's or a shake moves it
// (a window uncovered or resized has its layer told, WatchWindow); the raster
// cache counts drawn frames only, so nothing it holds grows stale meanwhile.
bool SdlRenderer::RepeatFrame() {
  disk_.ReportFailures();
  bool still = !photo_ && shakeFramesLeft_ == 0 && shakeOffset_ == eng::Vec2{};
  return still && layer_->Repeat();
}

void SdlRenderer::SkipFrame() {
  if (shakeFramesLeft_ > 0) --shakeFramesLeft_;
}

eng::Affine SdlRenderer::ToOutput(const eng::Affine& toScreen) const {
  eng::Affine o = view_.DesignToOutput();
  o.tx += shakeOffset_.x;
  o.ty += shakeOffset_.y;
  return o * toScreen;
}

// ---- clipping ----

void SdlRenderer::PushClip(eng::Vec2 min, eng::Vec2 max) {
  if (holding_) return held_.AddPushClip(min, max);
  eng::Affine o = ToOutput({});
  eng::Vec2 p = o.Apply(min), q = o.Apply(max);
  int x0 = int(std::floor(std::min(p.x, q.x))), y0 = int(std::floor(std::min(p.y, q.y)));
  int x1 = int(std::ceil(std::max(p.x, q.x))), y1 = int(std::ceil(std::max(p.y, q.y)));
  SDL_Rect want{x0, y0, x1 - x0, y1 - y0}, outer = clips_.empty() ? view_.Viewport() : clips_.back(), cut{0, 0, 0, 0};
  if (!SDL_IntersectRect(&want, &outer, &cut)) cut = {0, 0, 0, 0};
  clips_.push_back(cut);
}

void SdlRenderer::PopClip() {
  if (holding_) return held_.AddPopClip();
  if (!clips_.empty()) clips_.pop_back();
}

// Nothing spills into the letterbox bars.
SDL_Rect SdlRenderer::Clip() const { return clips_.empty() ? view_.Viewport() : clips_.back(); }

// ---- held draws ----

template <class Draw>
bool SdlRenderer::Hold(const Draw& d) {
  if (holding_) held_.Add(d);
  return holding_ || (wanting_ && !std::is_same_v<Draw, eng::SpriteDraw>);
}

void SdlRenderer::DrawHeld() {
  if (held_.empty()) return;
  // Gone through twice: once for the pictures to make, then drawn as they come.
  std::vector<SDL_Rect> clips = clips_;
  holding_ = false;
  wanting_ = true;
  held_.Play(*this);
  wanting_ = false;
  clips_ = clips;
  ahead_->Start();
  KeepFinished();
  held_.PlayOnce(*this);
  ahead_->Drop();
  wanted_.clear();
  holding_ = true;
}

// Each raster is cut into tiles as soon as it is made, while the others are still being made.
void SdlRenderer::KeepFinished() {
  std::string path;
  int w = 0, h = 0;
  MadeRaster made;
  while (ahead_->TakeFinished(path, w, h, made)) {
    auto use = std::find_if(wanted_.begin(), wanted_.end(),
                            [&](const Wanted& u) { return u.w == w && u.h == h && u.path == path; });
    Keep({TextureKeyView::Picture, path, {}, w, h}, Received(made, w, h), use->fading,
         [&](int rw, int rh) { return Shaped(use->m, {0, 0, use->size.x, use->size.y}, rw, rh); });
  }
}

// ---- drawing ----

// Whether the local rectangle lands inside the current clip at a sane size
// (nothing is rasterised for what is off screen). SDL rounds to int pixels:
// a quad a million pixels wide is a runaway matrix, not art.
bool SdlRenderer::Visible(const eng::Affine& m, SDL_FRect local) const {
  float w = local.w * m.ScaleX(), h = local.h * m.ScaleY();
  if (!(w >= 0.5f && h >= 0.5f && w <= 1e6f && h <= 1e6f)) return false;
  eng::Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                    m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  SDL_Rect clip = Clip();
  return x1 > clip.x && y1 > clip.y && x0 < clip.x + clip.w && y0 < clip.y + clip.h;
}

void SdlRenderer::DrawQuad(SDL_Texture* t, const SDL_Rect& src, SDL_FRect local, const eng::Affine& m,
                           eng::Color c) {
  DrawCommand cmd;
  if (Quad(t, src, local, m, c, cmd)) layer_->Draw(cmd);
}

bool SdlRenderer::Quad(SDL_Texture* t, const SDL_Rect& src, SDL_FRect local, const eng::Affine& m, eng::Color c,
                       DrawCommand& cmd) const {
  if (!Visible(m, local)) return false;
  // A negative determinant is a mirror: a vertical flip, then the rotation.
  bool mirrored = m.a * m.d - m.b * m.c < 0;
  double angle = m.RotationDegrees();
  int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  // Half turns are flips: SDL then copies instead of rotating.
  if (std::abs(std::abs(angle) - 180) < 0.01) {
    angle = 0;
    flip = mirrored ? SDL_FLIP_HORIZONTAL : (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
  }
  if (std::abs(angle) < 0.01) angle = 0;
  cmd.texture = t;
  cmd.serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(t));
  cmd.src = src;
  cmd.flip = flip;
  cmd.r = To255(c.r), cmd.g = To255(c.g), cmd.b = To255(c.b), cmd.a = To255(c.a);
  SDL_GetTextureBlendMode(t, &cmd.blend);
  cmd.clip = Clip();
  if (angle == 0) {
    // Whole-pixel edges taken from the corners, so the tiles of one picture meet
    // without gaps or double-blended seams at any scale.
    eng::Vec2 a = m.Apply({local.x, local.y}), b = m.Apply({local.x + local.w, local.y + local.h});
    int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
    int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
    if (x1 <= x0 || y1 <= y0) return false;
    // The software renderer's rotating path copies through temporary surfaces: plain copies avoid it.
    cmd.dst = {x0, y0, x1 - x0, y1 - y0};
  } else {
    // The matrix places the corners itself, mirror included.
    cmd.turned = true;
    cmd.flip = SDL_FLIP_NONE;
    const eng::Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                                  m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x, local.y + local.h})};
    for (int i = 0; i < 4; ++i) cmd.corners[i] = {corners[i].x, corners[i].y};
  }
  return true;
}

void SdlRenderer::DrawSprite(const eng::SpriteDraw& d) {
  if (Hold(d) || !d.sprite || d.color.a <= 0) return;
  const eng::Sprite& s = *d.sprite;
  float W = s.sizePx.x, H = s.sizePx.y;
  if (W <= 0 || H <= 0) return;
  eng::Affine m = ToOutput(d.toScreen);
  if (!Finite(m)) return;
  float fill = std::clamp(d.fillAmount, 0.f, 1.f);
  SDL_FRect local{0, 0, W, H};
  if (d.fill == eng::FillMethod::Horizontal) local.w = W * fill;
  if (d.fill == eng::FillMethod::Vertical) local = {0, H * (1 - fill), W, H * fill};  // fills from the bottom
  if (local.w <= 0 || local.h <= 0 || !Visible(m, local)) return;
  int w = 0, h = 0;
  // Pixels for faded copies are kept only where SDL will draw the fade.
  const bool fading = d.color.a < 1 && !FadesAsItBlends(d.color);
  if (wanting_) {
    RasterSize(s, m, w, h);
    // Vector art only: SDL_image's bitmap readers write its shared set-up flags as they start.
    if (IsVectorPicture(s.path) && !textures_.Has({TextureKeyView::Picture, s.path, {}, w, h}) &&
        !reported_.count(s.path) && ahead_->Want(s.path, w, h))
      wanted_.push_back({s.path, w, h, m, s.sizePx, fading});
    return;
  }
  TiledRaster* r = SpriteTexture(s, m, fading, w, h);
  if (!r) return;
  DrawRaster(
      *r, [&] { return WithAlpha(LoadRaster(s.path, w, h)); }, {0, 0, W, H}, local, m, d.color);
  LetGoOfPhotoRaster();
}

void SdlRenderer::DrawRaster(TiledRaster& r, const std::function<SDL_Surface*()>& reload, SDL_FRect place,
                             SDL_FRect local, const eng::Affine& m, eng::Color c) {
  if (DrawShaped(r, reload, place, local, m, c)) return;
  const int level = int(std::lround(std::clamp(c.a, 0.f, 1.f) * TiledRaster::kFadeLevels));
  const bool fading = level < TiledRaster::kFadeLevels && level > 0;
  const bool fadedAsBlended = fading && FadesAsItBlends(c);
  const FadedCopy* faded = nullptr;
  bool copyTried = false;
  for (size_t i = 0; i < r.tiles.size(); ++i) {
    DrawCommand cmd;
    if (!TileQuad(r.tiles[i], r, place, local, m, c, cmd)) continue;
    if (fadedAsBlended && !cmd.turned && cmd.flip == 0 && cmd.src.w == cmd.dst.w && cmd.src.h == cmd.dst.h) {
      cmd.a = 255;
      cmd.fade = uint8_t(level);
    } else if (fading) {
      if (!copyTried) faded = FadedCopyOf(r, level, reload), copyTried = true;
      if (faded) {  // else SDL fades it as it draws
        cmd.texture = faded->tiles[i];
        cmd.serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(cmd.texture));
        cmd.a = 255;
      }
    }
    layer_->Draw(cmd);
  }
}

const FadedCopy* SdlRenderer::FadedCopyOf(TiledRaster& r, int level, const std::function<SDL_Surface*()>& reload) {
  size_t before = r.bytes();
  const FadedCopy* faded = r.Fade(
      level, frame_, reload, [this](SDL_Surface* s, bool o, bool st) { return Upload(s, o, st); },
      [this] { layer_->Settle(); });  // held draws use the copy about to be rewritten
  if (r.bytes() != before) {
    if (!textures_.Fits(r.bytes() - before)) layer_->Settle();  // making room may free textures held draws use
    textures_.Recount(&r);
  }
  return faded;
}

// Our own loops fade a plain blend as they draw it: no faded copy is made for
// the tiles drawn at their own size. Photos drawn into a picture of their own
// go through SDL.
bool SdlRenderer::FadesAsItBlends(eng::Color c) const {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  return !accelerated_ && options_.ownPixelLoops && !photo_ && To255(c.r) == 255 && To255(c.g) == 255 &&
         To255(c.b) == 255 && SDL_PixelFormatEnumToMasks(alphaFormat_, &bpp, &r, &g, &b, &a) && a == 0xff000000u;
}

bool SdlRenderer::Shaped(const eng::Affine& m, SDL_FRect place, int w, int h) const {
  if (accelerated_ || w <= 0 || h <= 0) return false;
  eng::Affine t = RasterToOutput(m, place, w, h);
  // Within half a pixel of a plain copy across the raster: SDL copies it directly.
  // Plain scaling is left to SDL: its linear stretch is quick, and a copy made
  // anew for every step of a scale in motion would not beat it. Turning and
  // mirroring take SDL's slowest paths, always worth a copy.
  auto near = [](float v, float want, int side) { return std::abs(v - want) * float(side) < 0.5f; };
  return !(near(t.b, 0, w) && near(t.c, 0, h) && t.a > 0 && t.d > 0);
}

// SDL's software renderer turns pixel by pixel through its generic path and
// mirrors through temporary surfaces, many times slower than a plain blend: such
// a draw is resampled once into a copy at output resolution (tint and alpha
// included), kept while the draw stays the same, and blended as it is. The copy
// follows from the draw alone, so a frame looks the same whatever was drawn before it.
bool SdlRenderer::DrawShaped(TiledRaster& r, const std::function<SDL_Surface*()>& reload, SDL_FRect place,
                             SDL_FRect local, const eng::Affine& m, eng::Color c) {
  if (!Shaped(m, place, r.fullW, r.fullH)) return false;
  const float kx = place.w / r.fullW, ky = place.h / r.fullH;
  const eng::Affine toOutput = RasterToOutput(m, place, r.fullW, r.fullH);
  ShapeKey key;
  int x0 = std::clamp(int(std::lround((local.x - place.x) / kx)), 0, r.fullW);
  int y0 = std::clamp(int(std::lround((local.y - place.y) / ky)), 0, r.fullH);
  int x1 = std::clamp(int(std::lround((local.x + local.w - place.x) / kx)), 0, r.fullW);
  int y1 = std::clamp(int(std::lround((local.y + local.h - place.y) / ky)), 0, r.fullH);
  if (x1 <= x0 || y1 <= y0) return true;
  key.part = {x0, y0, x1 - x0, y1 - y0};
  auto step = [](float v) { return int(std::lround(v * ShapeKey::kShapeSteps)); };
  key.a = step(toOutput.a), key.b = step(toOutput.b), key.c = step(toOutput.c), key.d = step(toOutput.d);
  key.r = To255(c.r), key.g = To255(c.g), key.bl = To255(c.b), key.alpha = To255(c.a);
  if (key.alpha == 0) return true;
  // Far larger than the screen (a zoom through it): resampling it all would cost more than SDL's path.
  SDL_Rect frame = view_.Viewport();
  eng::Affine linear = key.Matrix();
  float area = std::abs(linear.a * linear.d - linear.b * linear.c) * float(key.part.w) * float(key.part.h);
  if (area > 2 * float(frame.w) * float(frame.h)) return false;
  const int ox = int(std::lround(toOutput.tx)), oy = int(std::lround(toOutput.ty));
  const SDL_Rect clip = Clip(), seen{clip.x - ox, clip.y - oy, clip.w, clip.h};
  size_t before = r.bytes();
  const ShapedCopy* copy =
      r.Shape(key, seen, frame_, reload, [this](SDL_Surface* s, bool o, bool st) { return Upload(s, o, st); });
  if (r.bytes() != before) {
    if (r.bytes() > before && !textures_.Fits(r.bytes() - before)) layer_->Settle();  // making room may free textures held draws use
    textures_.Recount(&r);
  }
  if (!copy) return false;
  for (const RasterTile& tile : copy->copy.tiles) {
    DrawCommand cmd;
    cmd.texture = tile.texture;
    cmd.serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(tile.texture));
    cmd.src = {0, 0, tile.rect.w, tile.rect.h};
    cmd.dst = {ox + copy->box.x + tile.rect.x, oy + copy->box.y + tile.rect.y, tile.rect.w, tile.rect.h};
    cmd.blend = tile.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    cmd.clip = clip;
    SDL_Rect cut;
    if (SDL_IntersectRect(&cmd.dst, &clip, &cut)) layer_->Draw(cmd);
  }
  return true;
}

bool SdlRenderer::TileQuad(const RasterTile& tile, const TiledRaster& r, SDL_FRect place, SDL_FRect local,
                           const eng::Affine& m, eng::Color c, DrawCommand& cmd) const {
  float kx = r.fullW / place.w, ky = r.fullH / place.h;
  const SDL_Rect& k = tile.rect;
  float x0 = std::max(local.x, place.x + k.x / kx), y0 = std::max(local.y, place.y + k.y / ky);
  float x1 = std::min(local.x + local.w, place.x + (k.x + k.w) / kx);
  float y1 = std::min(local.y + local.h, place.y + (k.y + k.h) / ky);
  if (x1 <= x0 || y1 <= y0) return false;
  SDL_FRect part{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect src{std::max(0, int(std::lround((x0 - place.x) * kx)) - k.x),
               std::max(0, int(std::lround((y0 - place.y) * ky)) - k.y), std::max(1, int(std::lround(part.w * kx))),
               std::max(1, int(std::lround(part.h * ky)))};
  src.w = std::min(src.w, k.w - src.x);
  src.h = std::min(src.h, k.h - src.y);
  if (src.w <= 0 || src.h <= 0) return false;
  if (!Quad(tile.texture, src, part, m, c, cmd)) return false;
  cmd.blend = tile.opaque && c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  return true;
}

TiledRaster* SdlRenderer::SpriteTexture(const eng::Sprite& s, const eng::Affine& m, bool fading, int& w, int& h) {
  RasterSize(s, m, w, h);
  TextureKeyView key{TextureKeyView::Picture, s.path, {}, w, h};
  if (TiledRaster* known = textures_.Find(key)) return known;
  if (reported_.count(s.path)) return nullptr;
  return Keep(key, LoadRaster(s.path, w, h), fading,
              [&](int rw, int rh) { return Shaped(m, {0, 0, s.sizePx.x, s.sizePx.y}, rw, rh); });
}

void SdlRenderer::RasterSize(const eng::Sprite& s, const eng::Affine& m, int& w, int& h) {
  w = h = 0;
  if (IsVectorPicture(s.path)) {
    float k = Flat(s.path) ? kFlatRasterSide / std::max(s.sizePx.x, s.sizePx.y)
                           : BucketScale(std::max(m.ScaleX(), m.ScaleY()));
    float side = std::max(s.sizePx.x, s.sizePx.y) * k;
    if (side > kMaxRasterSide) k *= kMaxRasterSide / side;
    w = std::max(1, int(std::ceil(s.sizePx.x * k - 1e-3f)));
    h = std::max(1, int(std::ceil(s.sizePx.y * k - 1e-3f)));
  }
}

bool SdlRenderer::Flat(const std::string& path) {
  auto known = flat_.find(path);
  if (known != flat_.end()) return known->second;
  PictureFile picture;
  std::string error;
  bool flat = ReadPicture((std::filesystem::path(options_.contentDir) / path).string(), picture, error) &&
              IsFlatPicture(picture.bytes);
  return flat_.emplace(path, flat).first->second;
}

TiledRaster* SdlRenderer::Keep(const TextureKeyView& key, SDL_Surface* raster, bool fading,
                               const std::function<bool(int, int)>& shaped, std::weak_ptr<const void> owner) {
  raster = WithAlpha(raster);
  if (!raster) return nullptr;
  if (!textures_.Fits(size_t(raster->w) * size_t(raster->h) * (fading ? 8 : 4)))
    layer_->Settle();  // making room may free textures held draws use
  size_t bytes = size_t(raster->w) * size_t(raster->h) * 4;
  TiledRaster r = TiledRaster::Build(
      raster, TiledRaster::kTile, [this](SDL_Surface* s, bool o, bool st) { return Upload(s, o, st); }, fading,
      shaped(raster->w, raster->h));
  SDL_FreeSurface(raster);
  TiledRaster* kept = textures_.Put(key, std::move(r), std::move(owner));
  if (photo_ && bytes >= kPhotoRasterBytes) drawnOnce_ = kept;
  return kept;
}

void SdlRenderer::LetGoOfPhotoRaster() {
  if (drawnOnce_) textures_.Drop(drawnOnce_);
  drawnOnce_ = nullptr;
}

SDL_Surface* SdlRenderer::WithAlpha(SDL_Surface* s) {
  if (!s || s->format->format == alphaFormat_) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, alphaFormat_, 0);
  SDL_FreeSurface(s);
  if (!converted) ErrorOnce("convert", std::string("renderer: cannot convert a raster: ") + SDL_GetError());
  return converted;
}

SDL_Surface* SdlRenderer::LoadRaster(const std::string& path, int w, int h) {
  MadeRaster made = ahead_->Take(path, w, h);
  return Received(made, w, h);
}

SDL_Surface* SdlRenderer::Received(MadeRaster& made, int w, int h) {
  if (!made.raster) {
    ErrorOnce(made.errorKey, made.error);
    return nullptr;
  }
  if (made.fromDisk) {
    ++stats_.diskHits;
    return made.raster;
  }
  ++stats_.rasterised;
  if (made.vector && disk_.on())
    if (SDL_Surface* copy = SDL_DuplicateSurface(made.raster)) disk_.Store(made.hash, w, h, copy);
  return made.raster;
}

SDL_Texture* SdlRenderer::Upload(SDL_Surface* s, bool opaque, bool streaming) {
  uint32_t format = opaque ? opaqueFormat_ : alphaFormat_;
  SDL_Surface* pixels = s->format->format == format ? s : SDL_ConvertSurfaceFormat(s, format, 0);
  // On the software renderer every texture is streaming, so our own loops can read its pixels.
  const bool readable = streaming || !accelerated_;
  SDL_Texture* t = pixels ? SDL_CreateTexture(renderer_, format,
                                              readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                              s->w, s->h)
                          : nullptr;
  if (t && SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch) != 0) SDL_DestroyTexture(t), t = nullptr;
  if (pixels && pixels != s) SDL_FreeSurface(pixels);
  if (!t) {
    ErrorOnce("upload", std::string("renderer: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  MarkTextureChanged(t);
  return t;
}

void SdlRenderer::ErrorOnce(const std::string& key, const std::string& line) {
  if (reported_.insert(key).second) eng::Log::Error(line);
}

// ---- text ----

void SdlRenderer::DrawText(const eng::TextDraw& d) {
  if (Hold(d) || d.text.empty() || d.color.a <= 0) return;
  eng::Affine m = ToOutput(d.toScreen);
  float sx = m.ScaleX(), sy = m.ScaleY();
  if (!Finite(m) || sx <= 0 || sy <= 0) return;
  float outputPx = d.sizePx * sy, boxWidthPx = d.box.x * sx;
  if (!(outputPx >= 2)) return;
  int px = int(std::lround(std::min(outputPx, float(kMaxTextPx))));
  // The box width, not the wrap it leads to, keys the raster: measuring waits for a miss.
  TextureKeyView key{TextureKeyView::Text, d.font, d.text, px, int(boxWidthPx), int(d.align)};
  TiledRaster* r = textures_.Find(key);
  // Its place is sized by the raster: 1 / the scale per raster pixel, whatever its size.
  auto shaped = [&](int w, int h) { return Shaped(m, {0, 0, w / sx, h / sy}, w, h); };
  if (!r) r = Keep(key, TextSurface(d, px, boxWidthPx), d.color.a < 1, shaped);
  if (!r) return;
  float w = r->fullW / sx, h = r->fullH / sy;
  float x = d.align == eng::TextAlign::Left ? 0 : d.align == eng::TextAlign::Right ? d.box.x - w : (d.box.x - w) * 0.5f;
  SDL_FRect place{x, (d.box.y - h) * 0.5f, w, h};
  DrawRaster(
      *r, [&] { return WithAlpha(TextSurface(d, px, boxWidthPx)); }, place, place, m, d.color);
  LetGoOfPhotoRaster();
}

float SdlRenderer::MeasureTextWidth(const eng::TextDraw& d) {
  // Measured at design size, which is what layout works in.
  int px = int(std::lround(std::min(d.sizePx, float(kMaxTextPx))));
  FontHandle font = px >= 2 ? fonts_.Get(d.font, px) : nullptr;
  int w = 0;
  if (!font || TTF_SizeUTF8(font.get(), d.text.c_str(), &w, nullptr) != 0) return -1;
  return float(w) * d.sizePx / float(px);
}

SDL_Surface* SdlRenderer::TextSurface(const eng::TextDraw& d, int px, float boxWidthPx) {
  // Held through the measuring below, which may open another size of the face.
  FontHandle font = fonts_.Get(d.font, px);
  if (!font) return nullptr;
  int lineW = 0;
  TTF_SizeUTF8(font.get(), d.text.c_str(), &lineW, nullptr);
  // Whether the line breaks is decided at design size, where layout is done:
  // glyph widths do not shrink in step with the size, so a line that fits its
  // box there is a little wider than the box at some smaller scales (a pop-in,
  // a zoom) and would break at those only.
  float designW = MeasureTextWidth(d);
  bool fits = designW >= 0 ? designW <= d.box.x : lineW <= boxWidthPx;
  // 0 breaks only at newlines; a width wraps words that do not fit the box.
  int wrap = fits ? 0 : std::max(1, int(boxWidthPx));
  TTF_SetFontWrappedAlign(font.get(), d.align == eng::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : d.align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
  // White, so one raster serves every colour through the colour mod.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font.get(), d.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
  if (!s) ErrorOnce("text|" + d.text, "text \"" + d.text + "\": " + TTF_GetError());
  return s;
}

// ---- images ----

void SdlRenderer::DrawImage(const eng::ImageDraw& d) {
  if (Hold(d) || !d.image || d.color.a <= 0 || d.box.x <= 0 || d.box.y <= 0) return;
  const eng::Image& im = *d.image;
  if (im.width <= 0 || im.height <= 0 || (im.channels != 3 && im.channels != 4) ||
      im.pixels.size() != size_t(im.width) * im.height * im.channels) {
    ErrorOnce("image|" + std::to_string(reinterpret_cast<uintptr_t>(d.image.get())),
              "image " + std::to_string(im.width) + "x" + std::to_string(im.height) + " with " +
                  std::to_string(im.channels) + " channels has " + std::to_string(im.pixels.size()) +
                  " bytes of pixels: not drawn");
    return;
  }
  eng::Affine m = ToOutput(d.toScreen);
  if (!Finite(m)) return;
  // The picture behind a shared image never changes, so its address names it while it lives.
  TextureKeyView key{TextureKeyView::Image, {}, {}, im.width, im.height, im.channels, reinterpret_cast<uintptr_t>(&im)};
  TiledRaster* r = textures_.Find(key);
  SDL_FRect place{0, 0, d.box.x, d.box.y};
  if (!r) r = Keep(key, ImageSurface(im), d.color.a < 1, [&](int w, int h) { return Shaped(m, place, w, h); }, d.image);
  if (!r) return;
  DrawRaster(
      *r, [&] { return WithAlpha(ImageSurface(im)); }, place, place, m, d.color);
  LetGoOfPhotoRaster();
}

SDL_Surface* SdlRenderer::ImageSurface(const eng::Image& im) {
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(im.pixels.data()), im.width, im.height, im.channels * 8, im.width * im.channels,
      im.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  SDL_Surface* s = view ? SDL_ConvertSurfaceFormat(view, alphaFormat_, 0) : nullptr;
  if (view) SDL_FreeSurface(view);
  if (!s) ErrorOnce("image-surface", std::string("image: ") + SDL_GetError());
  return s;
}

// ---- capture ----

// The letterboxed frame at the pixels it has in the window, read straight into RGB.
bool SdlRenderer::ReadScreen(eng::Image& out) {
  DrawHeld();
  layer_->Settle();  // the draws held back are part of the frame read
  SDL_Rect frame = view_.Viewport();
  if (frame.w <= 0 || frame.h <= 0) return false;
  out.width = frame.w;
  out.height = frame.h;
  out.channels = 3;
  out.pixels.resize(size_t(frame.w) * frame.h * 3);
  return SDL_RenderReadPixels(renderer_, &frame, SDL_PIXELFORMAT_RGB24, out.pixels.data(), frame.w * 3) == 0;
}

// The window is another size than the design (or shaken): the photo is drawn
// again into a picture of the design size, so it is as sharp as on a phone.
bool SdlRenderer::BeginPhoto(eng::Color clear) {
  DrawHeld();
  const int W = int(options_.designSize.x), H = int(options_.designSize.y);
  SDL_Rect frame = letterbox().Viewport();
  SDL_RendererInfo info;
  if ((frame.w == W && frame.h == H && shakeFramesLeft_ == 0) || SDL_GetRendererInfo(renderer_, &info) != 0 ||
      !(info.flags & SDL_RENDERER_TARGETTEXTURE))
    return false;
  photo_ = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, W, H);
  if (!photo_ || SDL_SetRenderTarget(renderer_, photo_) != 0) {
    ErrorOnce("photo", std::string("renderer: cannot draw a photo at design size: ") + SDL_GetError());
    if (photo_) SDL_DestroyTexture(photo_), photo_ = nullptr;
    return false;
  }
  windowLayer_ = std::move(layer_);
  layer_ = std::make_unique<StaticLayer>(renderer_, opaqueFormat_, /*enabled=*/false);
  windowView_ = view_;
  view_ = Letterbox::Fit(options_.designSize, W, H, W, H);
  shakeOffset_ = {};
  clips_.clear();
  layer_->Begin({To255(clear.r), To255(clear.g), To255(clear.b), 255}, view_.Viewport(), {});
  return true;
}

bool SdlRenderer::EndPhoto(eng::Image& out) {
  DrawHeld();
  if (!photo_) return false;
  layer_->Finish();
  out.width = int(options_.designSize.x);
  out.height = int(options_.designSize.y);
  out.channels = 3;
  out.pixels.resize(size_t(out.width) * out.height * 3);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.pixels.data(), out.width * 3) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(photo_);
  photo_ = nullptr;
  layer_ = std::move(windowLayer_);
  view_ = windowView_;
  return ok;
}

bool SdlRenderer::Capture(eng::Image& out) {
  DrawHeld();
  layer_->Finish();
  const int W = int(options_.designSize.x), H = int(options_.designSize.y);
  SDL_Rect frame = view_.Viewport();
  if (frame.w <= 0 || frame.h <= 0) return false;
  out.width = W;
  out.height = H;
  out.channels = 3;
  out.pixels.assign(size_t(W) * H * 3, 0);
  if (frame.w == W && frame.h == H)
    return SDL_RenderReadPixels(renderer_, &frame, SDL_PIXELFORMAT_RGB24, out.pixels.data(), W * 3) == 0;
  // Another output size: read the frame and scale it to design size.
  SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, frame.w, frame.h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
  bool ok = read && scaled &&
            SDL_RenderReadPixels(renderer_, &frame, SDL_PIXELFORMAT_RGB888, read->pixels, read->pitch) == 0 &&
            SDL_SoftStretchLinear(read, nullptr, scaled, nullptr) == 0 &&
            SDL_ConvertPixels(W, H, SDL_PIXELFORMAT_RGB888, scaled->pixels, scaled->pitch, SDL_PIXELFORMAT_RGB24,
                              out.pixels.data(), W * 3) == 0;
  SDL_FreeSurface(read);
  SDL_FreeSurface(scaled);
  return ok;
}

}  // namespace plat
