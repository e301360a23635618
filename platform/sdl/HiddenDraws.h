#pragma once
#include <SDL2/SDL_rect.h>

#include <vector>

namespace plat {

struct DrawCommand;

// What a pass drawing `draws` (whose DrawBounds are `bounds`) over `area` need
// not draw: the draws whose
// pixels there later copies without blending all overwrite (`hidden`, a flag
// a draw), and the fill of the area beneath them (`clearHidden`). Skipping
// them leaves every pixel as it was.
struct HiddenDraws {
  std::vector<char> hidden;
  bool clearHidden = false;
  void Find(const std::vector<DrawCommand>& draws, const std::vector<SDL_Rect>& bounds, const SDL_Rect& area);
  // Whether the rectangles together cover all of `a`.
  bool Covered(const SDL_Rect& a, const std::vector<SDL_Rect>& by);

 private:
  std::vector<SDL_Rect> above_, left_, next_;  // kept from one pass to the next: no allocation a draw
};

}  // namespace plat
