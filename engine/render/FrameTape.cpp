/*
 * Keeps draws of several kinds in one ordered list and replays them by visiting each entry, with
 * one overload per kind.
 */
#include "engine/render/FrameTape.h"

namespace eng {

void FrameTape::Add(const SpriteDraw& d) {
  HeldSprite held{d, d.sprite ? *d.sprite : Sprite{}};
  held_.emplace_back(std::move(held));
}

void FrameTape::Play(IRenderer& out) const {
  struct Player {
    IRenderer& out;
    void operator()(const HeldSprite& h) const {
      SpriteDraw d = h.draw;
      // Pointed at the copy here, not in Add: the entries move when the vector grows.
      if (d.sprite) d.sprite = &h.sprite;
      out.DrawSprite(d);
    }
    void operator()(const TextDraw& d) const { out.DrawText(d); }
    void operator()(const ImageDraw& d) const { out.DrawImage(d); }
    void operator()(const Clip& c) const { out.PushClip(c.min, c.max); }
    void operator()(const Unclip&) const { out.PopClip(); }
  };
  for (const auto& d : held_) std::visit(Player{out}, d);
}

void FrameTape::PlayOnce(IRenderer& out) {
  FrameTape playing;
  // Emptied before playing, so a draw added meanwhile starts a new stretch.
  playing.held_.swap(held_);
  playing.Play(out);
}

}  // namespace eng
