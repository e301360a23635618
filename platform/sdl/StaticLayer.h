#pragma once
#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/HiddenDraws.h"
#include "platform/sdl/StretchedCopies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// A texture's identity for comparing draws across frames: it changes whenever
// the texture is made or rewritten, so a new texture at a reused address, or a
// faded copy rewritten in place, never passes for the old one.
void MarkTextureChanged(SDL_Texture* t);

// One copy of a texture part to the output, with everything that decides its pixels.
struct DrawCommand {
  SDL_Texture* texture = nullptr;
  uintptr_t serial = 0;
  SDL_Rect src{0, 0, 0, 0};
  SDL_Rect dst{0, 0, 0, 0};  // whole pixels when not turned
  // When turned: the corners (top left, top right, bottom right, bottom left of
  // `src`) on screen, drawn as two triangles. Tiles of one picture share their
  // corners exactly, so they meet without the gaps and double-blended lines of
  // rotating each tile on its own.
  bool turned = false;
  SDL_FPoint corners[4]{};
  int flip = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  // 1 to kFadeLevels - 1: blended with its alpha faded to that level on the
  // way, as from a faded copy (`a` then 255); 0: as it is.
  uint8_t fade = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{0, 0, 0, 0};
  // Our own loops draw it (set as the frame records it; it follows from the rest).
  bool direct = false;
  bool operator==(const DrawCommand& o) const;
};

// Frames mostly start with what they drew last time (the backdrop, the
// character, the panels): the run of draws that two frames share from their
// start is composed once into an opaque layer, and later frames that begin with
// the same run start from a plain copy of it instead of drawing it again.
// Draws of the shared run are held back until the frame shows whether it still
// begins the same way; a frame that departs from it draws what was held.
//
// Where the output keeps its pixels from one frame to the next (`incremental`),
// a frame's draws are held to its end instead and only the rectangles where it
// differs from the last frame are drawn again; a frame like the last draws nothing.
class StaticLayer {
 public:
  // `enabled` false: every draw goes straight to the output.
  // `format`: the output's own, so the layer is copied as plain memory.
  StaticLayer(SDL_Renderer* renderer, uint32_t format, bool enabled, bool incremental = false);
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  // `bars` are the output outside the frame (filled black), `clear` fills the frame.
  void Begin(SDL_Color clear, const SDL_Rect& frame, const std::vector<SDL_Rect>& bars);
  void Draw(const DrawCommand& c);
  // Draws what is held back: before a texture changes, and before the output is read.
  void Settle();
  // The frame's draws are done (idempotent until the next Begin).
  void Finish();
  // In place of Begin, draws and Finish: this frame is the last one again, with
  // the same clear, frame and bars. True when the output still shows it, so
  // nothing is drawn; false: the frame is to be drawn.
  bool Repeat();
  // The layer's current run of draws (0: none), for tests and benchmarks.
  size_t composedDraws() const { return layerReady_ ? layerCmds_.size() : 0; }
  // Where plain draws may go straight with our own loops (the software
  // renderer's output surface); null: everything through SDL.
  void DrawInto(SDL_Surface* output);
  // The output lost what it showed (an expose, a new surface): the next frame is drawn whole.
  void Invalidate() { drawnBefore_ = false; }
  // Whether the last finished frame was drawn whole; else `damage()` is what it drew again.
  bool drewWhole() const { return whole_; }
  const std::vector<SDL_Rect>& damage() const { return damage_; }

 private:
  // `cut`: the rectangle this pass draws (null: all the draw's clip lets through).
  void Execute(const DrawCommand& c, const SDL_Rect* cut = nullptr);
  void DrawDamage();
  void DrawWhole();
  void DrawComposed();
  void CopyLayer();
  void ClearOutput();
  void Diverge();
  void Arrive();
  bool BuildLayer();

  SDL_Renderer* renderer_;
  SDL_Surface* output_ = nullptr;
  StretchedCopies stretched_;
  uint32_t format_;
  bool enabled_;
  SDL_Texture* layer_ = nullptr;
  int layerW_ = 0, layerH_ = 0;
  std::vector<DrawCommand> layerCmds_;  // what the layer holds, after the clear
  bool layerReady_ = false;
  SDL_Color layerClear_{0, 0, 0, 0};
  SDL_Rect layerFrame_{0, 0, 0, 0};

  std::vector<DrawCommand> prev_, cur_;
  size_t shared_ = 0;  // draws the last two frames began with alike
  const std::vector<DrawCommand>* target_ = nullptr;  // the run this frame is matched against
  size_t targetLen_ = 0;
  bool holding_ = false, finished_ = true;
  SDL_Color clear_{0, 0, 0, 0};
  SDL_Rect frame_{0, 0, 0, 0};
  std::vector<SDL_Rect> bars_;
  SDL_Rect appliedClip_{-1, -1, -1, -1};

  bool incremental_;
  bool deferred_ = false;     // this frame's draws wait for its end
  bool drawnBefore_ = false;  // prev_ is what the output shows
  bool whole_ = true;
  int busyFrames_ = 0;       // frames in a row that changed much
  int wholeFramesLeft_ = 0;  // frames to draw whole before drawing only changes again
  std::vector<SDL_Rect> damage_;
  std::vector<SDL_Rect> bounds_;  // of this frame's draws, while its changes are drawn
  HiddenDraws hidden_;
  SDL_Color shownClear_{0, 0, 0, 0};
  SDL_Rect shownFrame_{0, 0, 0, 0};
  std::vector<SDL_Rect> shownBars_;
};

}  // namespace plat
