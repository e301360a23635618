#include "platform/sdl/StaticLayer.h"

#include "platform/sdl/DirectDraw.h"
#include "platform/sdl/FadedPart.h"
#include "platform/sdl/FrameDamage.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace plat {

namespace {
// A shorter shared run saves less than the layer's copy costs.
constexpr size_t kMinSharedDraws = 2;
// A screen changing more than this share of itself several frames in a row (a
// show in full swing) is drawn whole for a while without looking for its changes:
// its changes cost more to find and draw than the whole frame from the composed layer.
constexpr double kWholeShare = 0.5;
constexpr int kBusyFrames = 3, kWholeFrames = 30;
// Copies of scaled draws held, in screens of the output's pixels (2 MB in a 540 x 960 window).
constexpr size_t kScreensOfStretchedCopies = 1;
uintptr_t gNextSerial = 1;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameCorners(const DrawCommand& a, const DrawCommand& b) {
  for (int i = 0; i < 4; ++i)
    if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
  return true;
}

// Two triangles over the corners; colour and alpha go with the vertices, as geometry takes no texture modulation.
void DrawTurned(SDL_Renderer* renderer, const DrawCommand& c) {
  int tw = 0, th = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return;
  float u0 = float(c.src.x) / tw, v0 = float(c.src.y) / th;
  float u1 = float(c.src.x + c.src.w) / tw, v1 = float(c.src.y + c.src.h) / th;
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {c.corners[i], SDL_Color{c.r, c.g, c.b, c.a}, uv[i]};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, c.texture, v, 4, kIndices, 6);
}
}  // namespace

void MarkTextureChanged(SDL_Texture* t) {
  if (t) SDL_SetTextureUserData(t, reinterpret_cast<void*>(gNextSerial++));
}

bool DrawCommand::operator==(const DrawCommand& o) const {
  return texture == o.texture && serial == o.serial && SameRect(src, o.src) && SameRect(dst, o.dst) &&
         turned == o.turned && SameCorners(*this, o) &&
         flip == o.flip && r == o.r && g == o.g && b == o.b && a == o.a && fade == o.fade && blend == o.blend &&
         SameRect(clip, o.clip);
}

StaticLayer::StaticLayer(SDL_Renderer* renderer, uint32_t format, bool enabled, bool incremental)
    : renderer_(renderer), format_(format), enabled_(enabled), incremental_(incremental) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) enabled_ = false;
}

StaticLayer::~StaticLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

void StaticLayer::DrawInto(SDL_Surface* output) {
  output_ = output;
  stretched_.SetBudget(output ? kScreensOfStretchedCopies * 4 * size_t(output->w) * size_t(output->h) : 0);
}

void StaticLayer::Begin(SDL_Color clear, const SDL_Rect& frame, const std::vector<SDL_Rect>& bars) {
  Finish();
  stretched_.NextFrame();
  finished_ = false;
  cur_.clear();
  clear_ = clear;
  frame_ = frame;
  bars_ = bars;
  appliedClip_ = {-1, -1, -1, -1};
  holding_ = false;
  damage_.clear();
  deferred_ = incremental_ && drawnBefore_ && wholeFramesLeft_ == 0 && SameColor(shownClear_, clear) &&
              SameRect(shownFrame_, frame) &&
              std::equal(bars.begin(), bars.end(), shownBars_.begin(), shownBars_.end(), SameRect);
  if (wholeFramesLeft_ > 0) --wholeFramesLeft_;
  whole_ = !deferred_;
  if (deferred_) return;
  if (!enabled_) return ClearOutput();
  if (layerReady_ && SameColor(layerClear_, clear) && SameRect(layerFrame_, frame)) {
    target_ = &layerCmds_;
    targetLen_ = layerCmds_.size();
  } else if (shared_ >= kMinSharedDraws) {
    layerReady_ = false;
    target_ = &prev_;
    targetLen_ = shared_;
  } else {
    layerReady_ = false;
    return ClearOutput();
  }
  holding_ = true;
}

void StaticLayer::Draw(const DrawCommand& c) {
  cur_.push_back(c);
  cur_.back().direct = DrawsDirectly(renderer_, output_, c);
  if (deferred_) return;
  if (!enabled_) return Execute(c);
  if (!holding_) return Execute(c);
  if (c == (*target_)[cur_.size() - 1]) {
    if (cur_.size() == targetLen_) Arrive();
    return;
  }
  cur_.pop_back();
  Diverge();
  cur_.push_back(c);
  Execute(c);
}

// A texture is about to change under the held draws: the frame is drawn whole now.
void StaticLayer::Settle() {
  if (deferred_) DrawWhole();
  if (holding_) Diverge();
}

void StaticLayer::Finish() {
  if (finished_) return;
  if (deferred_) DrawDamage();
  Settle();
  finished_ = true;
  drawnBefore_ = true;
  shownClear_ = clear_;
  shownFrame_ = frame_;
  shownBars_ = bars_;
  size_t n = std::min(cur_.size(), prev_.size()), k = 0;
  while (enabled_ && k < n && cur_[k] == prev_[k]) ++k;
  shared_ = k;
  std::swap(prev_, cur_);
}

bool StaticLayer::Repeat() {
  Finish();
  if (!incremental_ || !drawnBefore_ || wholeFramesLeft_ > 0) return false;
  whole_ = false;
  damage_.clear();
  busyFrames_ = 0;
  return true;
}

void StaticLayer::DrawWhole() {
  deferred_ = false;
  whole_ = true;
  damage_.clear();
  ClearOutput();
  for (const DrawCommand& c : cur_) Execute(c);
}

// Each changed rectangle again from the clear colour, with every draw that reaches it.
void StaticLayer::DrawDamage() {
  deferred_ = false;
  damage_ = FrameDamage(prev_, cur_);
  double changed = 0;
  for (const SDL_Rect& r : damage_) changed += double(r.w) * r.h;
  busyFrames_ = changed > kWholeShare * double(frame_.w) * frame_.h ? busyFrames_ + 1 : 0;
  if (busyFrames_ >= kBusyFrames) {
    wholeFramesLeft_ = kWholeFrames;
    busyFrames_ = 0;
    return DrawComposed();
  }
  bounds_.resize(cur_.size());
  for (size_t i = 0; i < cur_.size(); ++i) bounds_[i] = DrawBounds(cur_[i]);
  for (const SDL_Rect& r : damage_) {
    hidden_.Find(cur_, bounds_, r);  // a backdrop under a backdrop costs a copy for nothing
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = {-1, -1, -1, -1};
    if (!hidden_.clearHidden) {
      SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
      SDL_RenderFillRect(renderer_, &r);
    }
    for (size_t i = 0; i < cur_.size(); ++i)
      if (!hidden_.hidden[i] && SDL_HasIntersection(&bounds_[i], &r)) Execute(cur_[i], &r);
  }
}

void StaticLayer::Diverge() {
  holding_ = false;
  layerReady_ = false;  // the frames moved on: the next shared run makes a new layer
  ClearOutput();
  for (const DrawCommand& c : cur_) Execute(c);
}

// The whole frame, from the composed layer where the frame begins with its run
// (or with enough of the last frame's draws to compose one now).
void StaticLayer::DrawComposed() {
  whole_ = true;
  damage_.clear();
  size_t run = 0;
  if (enabled_ && layerReady_ && SameColor(layerClear_, clear_) && SameRect(layerFrame_, frame_) &&
      cur_.size() >= layerCmds_.size() && std::equal(layerCmds_.begin(), layerCmds_.end(), cur_.begin())) {
    run = layerCmds_.size();
  } else if (enabled_) {
    size_t n = std::min(cur_.size(), prev_.size());
    while (run < n && cur_[run] == prev_[run]) ++run;
    targetLen_ = run;
    if (run < kMinSharedDraws || !BuildLayer()) run = 0;
  }
  if (run == 0) {
    ClearOutput();
  } else {
    CopyLayer();
  }
  for (size_t i = run; i < cur_.size(); ++i) Execute(cur_[i]);
}

void StaticLayer::Arrive() {
  holding_ = false;
  if (!layerReady_ && !BuildLayer()) {
    enabled_ = false;  // no render target after all: draw everything from now on
    ClearOutput();
    for (const DrawCommand& c : cur_) Execute(c);
    return;
  }
  CopyLayer();
}

void StaticLayer::CopyLayer() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  appliedClip_ = {-1, -1, -1, -1};
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

bool StaticLayer::BuildLayer() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  if (layer_ && (w != layerW_ || h != layerH_)) {
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
  }
  if (!layer_) layer_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
  layerW_ = w;
  layerH_ = h;
  ClearOutput();
  for (size_t i = 0; i < targetLen_; ++i) Execute(cur_[i]);
  SDL_SetRenderTarget(renderer_, nullptr);
  appliedClip_ = {-1, -1, -1, -1};
  layerCmds_.assign(cur_.begin(), cur_.begin() + long(targetLen_));
  layerClear_ = clear_;
  layerFrame_ = frame_;
  layerReady_ = true;
  return true;
}

void StaticLayer::ClearOutput() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  appliedClip_ = {-1, -1, -1, -1};
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  if (bars_.empty()) {
    SDL_RenderClear(renderer_);  // the frame is the whole output: one fill
    return;
  }
  SDL_RenderFillRect(renderer_, &frame_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
  SDL_RenderFillRects(renderer_, bars_.data(), int(bars_.size()));
}

void StaticLayer::Execute(const DrawCommand& c, const SDL_Rect* cut) {
  if (DrawDirectly(renderer_, output_, c, cut, &stretched_)) return;
  SDL_Rect clip = c.clip;
  if (cut && !SDL_IntersectRect(&c.clip, cut, &clip)) return;
  if (!SameRect(clip, appliedClip_)) {
    SDL_RenderSetClipRect(renderer_, &clip);
    appliedClip_ = clip;
  }
  if (c.fade != 0) return DrawFadedPart(renderer_, c);
  SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(c.texture, c.a);
  SDL_SetTextureBlendMode(c.texture, c.blend);
  if (c.turned)
    DrawTurned(renderer_, c);
  else if (c.flip != 0)
    SDL_RenderCopyEx(renderer_, c.texture, &c.src, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
  else
    SDL_RenderCopy(renderer_, c.texture, &c.src, &c.dst);
}

}  // namespace plat
