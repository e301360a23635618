#include "engine/render/FrameTape.h"

namespace eng {

void FrameTape::Play(IRenderer& out) const {
  struct Player {
    IRenderer& out;
    void operator()(const SpriteDraw& d) const { out.DrawSprite(d); }
    void operator()(const TextDraw& d) const { out.DrawText(d); }
    void operator()(const ImageDraw& d) const { out.DrawImage(d); }
    void operator()(const Clip& c) const { out.PushClip(c.min, c.max); }
    void operator()(const Unclip&) const { out.PopClip(); }
  };
  for (const auto& d : held_) std::visit(Player{out}, d);
}

void FrameTape::PlayOnce(IRenderer& out) {
  FrameTape playing;
  playing.held_.swap(held_);
  playing.Play(out);
}

}  // namespace eng
