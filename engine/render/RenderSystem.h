#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

class Runtime;
class Camera;
class GameObject;
class Renderer;

// Collects what is visible and draws it: world renderers by sorting order,
// then every canvas (by its sorting order) in hierarchy order.
//
// A window draws every frame. Off screen nobody looks, so a headless run draws
// only the frames something reads (a screenshot, a capture by the game): drawing
// is the bulk of a frame's cost and reads nothing back into the simulation.
class RenderSystem {
 public:

  explicit RenderSystem(Runtime& world) : world_(world) {}
  // Draws this frame's picture, unless only requested frames are drawn and none was asked for.
  void Draw(IRenderer& out);
  // Draws the current picture again, no frame passing: for a window whose
  // contents were lost while no frames run. The caller presents it.
  void Redraw(IRenderer& out) { DrawScene(out); }
  // Whether every frame is drawn (the default) or only the requested ones.
  void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  // Each frame shown again unchanged is also built anew and compared with the
  // frame it repeats; a difference (a change nothing counted) is an error line.
  void SetCheckRepeats(bool check) { checkRepeats_ = check; }
  long repeatsChecked() const { return repeatsChecked_; }
  // The screen will be read at the end of this frame: asked before the frame's drawing
  // (in an update, a routine, a timed call), this frame is drawn; asked after it, the next one.
  void RequestFrame() { frameRequested_ = true; }
  // Whether the last Draw drew (false: the frame passed undrawn).
  bool drewLastFrame() const { return drewLastFrame_; }
  // Asks for this frame to be drawn and read back once drawn, before the
  // end-of-frame routines resume; they find it in capture(). Canvases drawn over
  // the game (Canvas::overTheGame) are drawn after the read, so it leaves them out.
  void CaptureThisFrame() { captureWanted_ = true; frameRequested_ = true; }
  bool captureWanted() const { return captureWanted_; }
  // The last frame read back (RGB, full output size) and the frame it was read in; null before any.
  const ImageRef& capture() const { return capture_; }
  long captureFrame() const { return captureFrame_; }
  // The screen in design pixels: the game says its size at start (SetDesignSize).
  Vec2 designSize() const { return designSize_; }
  void SetDesignSize(Vec2 size) {
    designSize_ = size;
    built_ = false;
  }
  // Canvas pixels (origin at the screen centre, y up) to screen pixels.
  Affine CanvasToScreen() const;

 private:
  void CollectWorld(GameObject* o, std::vector<GameObject*>& canvases);
  void DrawUI(GameObject* o, IRenderer& out, const Affine& toScreen);
  void DrawScene(IRenderer& out);
  std::vector<GameObject*> Collect(bool sortWorld);
  enum class Layers { All, Game, OverTheGame };
  void DrawLayers(IRenderer& out, Camera* cam, const std::vector<GameObject*>& canvases, Layers layers);
  void Keep(ImageRef photo);
  void Build(IRenderer& out);
  void CheckRepeat(IRenderer& out);
  Runtime& world_;
  Vec2 designSize_{1000, 1000};  // until the game gives its own (a square: plainly no phone's screen)
  bool drawEveryFrame_ = true;
  bool frameRequested_ = false;
  bool drewLastFrame_ = false;
  bool captureWanted_ = false;
  uint64_t drawnAtChange_ = 0;  // PictureChanges' count when the last frame was built
  bool built_ = false;
  bool checkRepeats_ = false;
  long repeatsChecked_ = 0;
  std::vector<std::string> builtDraws_;  // the last frame built, when repeats are checked
  ImageRef capture_;
  long captureFrame_ = -1;
  struct Queued {
    Renderer* renderer;
    float z;  // world depth, read once per frame for the sort
  };
  std::vector<Queued> worldRenderers_;
};

}  // namespace eng
