#include "platform/sdl/HiddenDraws.h"

#include <SDL2/SDL.h>

#include "platform/sdl/StaticLayer.h"

namespace plat {

namespace {

// Replaces every pixel of its rectangle inside its clip, whatever was there.
bool Overwrites(const DrawCommand& c) { return !c.turned && c.flip == 0 && c.blend == SDL_BLENDMODE_NONE; }

// `piece` without `hole`: up to four rectangles, appended to `out`.
void Subtract(const SDL_Rect& piece, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
  SDL_Rect in{0, 0, 0, 0};
  if (!SDL_IntersectRect(&piece, &hole, &in)) {
    out.push_back(piece);
    return;
  }
  const int right = piece.x + piece.w, bottom = piece.y + piece.h;
  if (in.y > piece.y) out.push_back({piece.x, piece.y, piece.w, in.y - piece.y});
  if (in.y + in.h < bottom) out.push_back({piece.x, in.y + in.h, piece.w, bottom - in.y - in.h});
  if (in.x > piece.x) out.push_back({piece.x, in.y, in.x - piece.x, in.h});
  if (in.x + in.w < right) out.push_back({in.x + in.w, in.y, right - in.x - in.w, in.h});
}

}  // namespace

bool HiddenDraws::Covered(const SDL_Rect& a, const std::vector<SDL_Rect>& by) {
  left_.assign(1, a);
  for (const SDL_Rect& hole : by) {
    next_.clear();
    for (const SDL_Rect& piece : left_) Subtract(piece, hole, next_);
    left_.swap(next_);
    if (left_.empty()) return true;
  }
  return false;
}

void HiddenDraws::Find(const std::vector<DrawCommand>& draws, const std::vector<SDL_Rect>& bounds,
                       const SDL_Rect& area) {
  hidden.assign(draws.size(), 0);
  above_.clear();  // what the opaque copies drawn later write of the area
  for (size_t i = draws.size(); i-- > 0;) {
    SDL_Rect cut{0, 0, 0, 0};
    if (!SDL_IntersectRect(&bounds[i], &area, &cut)) continue;
    if (Covered(cut, above_)) {
      hidden[i] = 1;
      continue;
    }
    if (Overwrites(draws[i])) above_.push_back(cut);
  }
  clearHidden = Covered(area, above_);
}

}  // namespace plat
