#pragma once
#include <variant>
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

// A stretch of a frame's draws held back and drawn later in the same order,
// so a renderer can first see every picture the stretch needs (and make them
// side by side) before it draws any.
class FrameTape {
 public:
  void Add(const SpriteDraw& d) { held_.emplace_back(d); }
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
  std::vector<std::variant<SpriteDraw, TextDraw, ImageDraw, Clip, Unclip>> held_;
};

}  // namespace eng
