#pragma once

namespace eng {

class IRenderer;
class PointerRouter;
class RenderSystem;
class TweenManager;

// The frame's systems that stand on floors above the runtime (the pointer
// router, the tweens, the render system): the runtime drives them through
// this, and the engine that puts the floors together builds them.
class FrameSystems {
 public:
  virtual ~FrameSystems() = default;
  virtual PointerRouter& pointer() = 0;
  virtual TweenManager& tweens() = 0;
  virtual RenderSystem& rendering() = 0;

  virtual void Input() = 0;                 // queued pointer events delivered
  virtual void Tween(float dt) = 0;         // tweens stepped by game time
  virtual void Draw(IRenderer& out) = 0;    // the frame drawn
  virtual void EndFrame() = 0;              // keys pressed in the frame forgotten
};

}  // namespace eng
