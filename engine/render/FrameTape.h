#pragma once
#include <variant>
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

// A stretch of a frame's draws held back and drawn later in the same order,
// so a renderer can first see every picture the stretch needs (and make them
// side by side) before it draws any. Each draw keeps what it draws: the frame
// goes on after its draws (routines at its end, a scene switch) and may let
// go of a sprite before the held draws are played.
class FrameTape {
 public:
  void Add(const SpriteDraw& d);
  void Add(const TextDraw& d) { held_.emplace_back(d); }
  void Add(const ImageDraw& d) { held_.emplace_back(d); }
  void AddPushClip(Vec2 min, Vec2 max) { held_.emplace_back(Clip{min, max}); }
  void AddPopClip() { held_.emplace_back(Unclip{}); }
  bool empty() const { return held_.empty(); }

  // Plays the held draws into `out` in order, keeping them.
  void Play(IRenderer& out) const;
  // Plays them into `out` and forgets them.
  void PlayOnce(IRenderer& out);

 private:
  struct Clip {
    Vec2 min, max;
  };
  struct Unclip {};
  struct HeldSprite {
    SpriteDraw draw;  // its sprite: the copy beside it, or none
    Sprite sprite;
  };
  std::vector<std::variant<HeldSprite, TextDraw, ImageDraw, Clip, Unclip>> held_;
};

}  // namespace eng
