/*
 * Supplies the per-frame systems that Runtime works with: one private class owns them and forwards
 * each phase of a frame to the one in charge. Engine hands Runtime a factory instead of a finished
 * object, because the systems are built from the very Runtime under construction.
 */
#include "engine/Engine.h"

#include "engine/anim/TweenManager.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/FrameSystems.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/ui/RaycastUI.h"

namespace eng {

namespace {

class EngineSystems : public FrameSystems {
 public:
  explicit EngineSystems(Runtime& r)
      : raycaster_(r), pointer_(r, raycaster_), tweens_(r.destroyNotice(), r.time()), render_(r) {}

  PointerRouter& pointer() override { return pointer_; }
  TweenManager& tweens() override { return tweens_; }
  RenderSystem& rendering() override { return render_; }
  void Input() override { pointer_.Process(); }
  void Tween(float dt) override { tweens_.Update(dt); }
  void Draw(IRenderer& out) override { render_.Draw(out); }
  void EndFrame() override { KeyboardFocus::EndFrame(); }

 private:
  // Must stay declared before pointer_, whose constructor receives it: members are built in
  // declaration order.
  UIRaycaster raycaster_;
  PointerRouter pointer_;
  TweenManager tweens_;
  RenderSystem render_;
};

}  // namespace

Engine::Engine(std::string contentDir, std::string dataDir, Services services, std::unique_ptr<MainThreadQueue> queue)
    : Runtime([](Runtime& r) { return std::make_unique<EngineSystems>(r); }, services, std::move(contentDir),
              std::move(dataDir), std::move(queue)) {}

}  // namespace eng
