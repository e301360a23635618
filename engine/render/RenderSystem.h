#pragma once
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

class World;
class GameObject;
class Renderer;

// Collects what is visible and draws it: world renderers by sorting order,
// then every canvas (by its sorting order) in hierarchy order.
class RenderSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  void Draw(IRenderer& out);
  // Asks for this frame to be drawn and read back once drawn, before the
  // end-of-frame routines resume; they find it in capture().
  void CaptureThisFrame() { captureWanted_ = true; }
  bool captureWanted() const { return captureWanted_; }
  // The last frame read back (RGB, full output size) and the frame it was read in; null before any.
  const ImageRef& capture() const { return capture_; }
  long captureFrame() const { return captureFrame_; }
  // Canvas pixels (origin at the screen centre, y up) to screen pixels.
  static Affine CanvasToScreen();

 private:
  void CollectWorld(GameObject* o, std::vector<GameObject*>& canvases);
  void DrawUI(GameObject* o, IRenderer& out, const Affine& toScreen);
  void ReadBack(IRenderer& out);
  World& world_;
  bool captureWanted_ = false;
  ImageRef capture_;
  long captureFrame_ = -1;
  struct Queued {
    Renderer* renderer;
    float z;  // world depth, read once per frame for the sort
  };
  std::vector<Queued> worldRenderers_;
};

}  // namespace eng
