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
  // Canvas pixels (origin at the screen centre, y up) to screen pixels.
  static Affine CanvasToScreen();

 private:
  void CollectWorld(GameObject* o, std::vector<GameObject*>& canvases);
  void DrawUI(GameObject* o, IRenderer& out, const Affine& toScreen);
  World& world_;
  struct Queued {
    Renderer* renderer;
    float z;  // world depth, read once per frame for the sort
  };
  std::vector<Queued> worldRenderers_;
};

}  // namespace eng
