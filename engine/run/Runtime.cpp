/*
 * Ties the world, clock, scheduler, settings and frame systems together and moves them on one
 * frame at a time. Most object and scene calls pass straight to the world, while Step fixes the
 * order in which input, game code, drawing and clean-up happen. Scene loads run through the
 * loader, which builds the objects, and then the world, which swaps them in. The world reaches
 * back here through Host, so any object or component can find its runtime.
 */
#include "engine/run/Runtime.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/Settings.h"
#include "engine/platform/IHttp.h"
#include "engine/run/FrameSystems.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/run/Random.h"
#include "engine/run/Scheduler.h"
#include "engine/run/Time.h"

namespace eng {

// The world's way back to the runtime it lives in.
class Runtime::Host : public WorldHost {
 public:
  explicit Host(Runtime& runtime) : runtime(runtime) {}
  Runtime& runtime;
};

// Members are built in the order the class declares them, whatever the order of this list. The
// scheduler uses the clock and the world's notices, and the scene loader uses the world and
// contentDir_, so those must be declared earlier.
Runtime::Runtime(const MakeSystems& makeSystems, Services services, std::string contentDir, std::string dataDir,
                 std::unique_ptr<MainThreadQueue> queue)
    : audio(services.audio),
      device(services.device),
      renderer(services.renderer),
      textInput(services.textInput),
      gallery(services.gallery),
      http(services.http),
      ads(services.ads),
      analytics(services.analytics),
      contentDir_(std::move(contentDir)),
      dataDir_(std::move(dataDir)),
      host_(std::make_unique<Host>(*this)),
      world_(std::make_unique<World>(*host_)),
      time_(std::make_unique<Time>()),
      scheduler_(std::make_unique<Scheduler>(*time_, world_->destroyNotice(), world_->stopNotice())),
      mainThread_(queue ? std::move(queue) : std::make_unique<MainThreadQueue>()),
      settings_(std::make_unique<Settings>(dataDir_.empty() ? "" : dataDir_ + "/settings.json")),
      random_(std::make_unique<Random>()),
      scenes_(std::make_unique<SceneLoader>(*world_, contentDir_)),
      systems_(makeSystems(*this)) {}

Runtime::~Runtime() {
  settings_->Save();
  // Objects go first, while everything their last hooks use still stands.
  world_->DestroyAll();
}

// The cast is unchecked: it holds because the constructor gives its world a Host. A world made
// with another kind of host must not get here.
Runtime& Runtime::Of(const GameObject& o) { return static_cast<Host&>(o.world().host()).runtime; }
Runtime& Runtime::Of(const Component& c) { return Of(*c.gameObject()); }

// Looks at removal and at the object's active state up the hierarchy, not at whether the component
// itself is enabled.
bool Runtime::Live(const Component* c) { return !c->removed() && c->gameObject()->activeInHierarchy(); }

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
  return world_->CreateObject(std::move(name), parent);
}
GameObject* Runtime::CreateDetached(std::string name, GameObject* parent) {
  return world_->CreateDetached(std::move(name), parent);
}
void Runtime::Begin(const std::vector<GameObject*>& roots) { world_->Begin(roots); }
GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  return world_->Instantiate(original, parent, worldPositionStays);
}
void Runtime::Destroy(GameObject* o) { world_->Destroy(o); }
void Runtime::RemoveComponent(Component* c) { world_->RemoveComponent(c); }
void Runtime::DontDestroyOnLoad(GameObject* o) { world_->DontDestroyOnLoad(o); }
void Runtime::DiscardDetached(GameObject* o) { world_->DiscardDetached(o); }
void Runtime::SetActive(GameObject* o, bool active) { world_->SetActive(o, active); }
void Runtime::DestroyAll() { world_->DestroyAll(); }
const std::vector<GameObject*>& Runtime::roots() const { return world_->roots(); }
const std::vector<Component*>& Runtime::components() const { return world_->components(); }
GameObject* Runtime::FindWithTag(const std::string& tag) const { return world_->FindWithTag(tag); }
std::vector<GameObject*> Runtime::FindGameObjectsWithTag(const std::string& tag) const {
  return world_->FindGameObjectsWithTag(tag);
}
GameObject* Runtime::Find(const std::string& pathOrName) const { return world_->Find(pathOrName); }
DestroyNotice& Runtime::destroyNotice() { return world_->destroyNotice(); }

void Runtime::LoadScene(const std::string& name) { world_->LoadScene(name); }
const std::string& Runtime::sceneName() const { return world_->sceneName(); }

// The new objects are built in full before the swap, so when the build fails the current scene
// stays as it is and the caller gets false.
bool Runtime::LoadSceneNow(const std::string& name) {
  std::vector<GameObject*> built;
  if (!scenes_->Build(name, built)) return false;
  world_->SwapScene(name, built);
  return true;
}

void Runtime::ApplySceneLoad() {
  std::string name;
  if (world_->TakeSceneLoad(name)) LoadSceneNow(name);
}

TweenManager& Runtime::tweens() { return systems_->tweens(); }
PointerRouter& Runtime::pointer() { return systems_->pointer(); }
RenderSystem& Runtime::rendering() { return systems_->rendering(); }

// Everything that can change the picture in the ordinary course of a frame runs before Draw, so
// its effect shows in the same frame.
void Runtime::Step(float dt) {
  Time& t = *time_;
  t.unscaledDeltaTime = dt;
  // With dt 0.02 and timeScale 0.5, game time moves by 0.01 and unscaled time by 0.02; at
  // timeScale 0 game time stands still while frames go on counting.
  t.deltaTime = dt * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;
  ++t.frameCount;

  systems_->Input();
  // Before the starts and updates, so they already see what the posted work changed.
  mainThread_->Drain();
  if (http) http->Poll();  // finished downloads
  world_->RunStarts();
  world_->RunUpdates();
  scheduler_->RunDue();
  systems_->Tween(t.deltaTime);
  world_->RunAnimate(t.deltaTime);
  // Without a renderer the frame goes undrawn, yet end-of-frame routines and the clean-up below
  // still run.
  if (renderer) systems_->Draw(*renderer);
  scheduler_->RunEndOfFrame();
  world_->FlushRemovals();
  // Last of the game's work: code that asked for a scene during this frame finishes in the old
  // one, and the new scene gets its first updates and drawing in the next Step.
  ApplySceneLoad();
  // Unscaled: a game paused by timeScale still keeps what the player changed.
  settings_->SaveWhenDue(t.unscaledTime);
  systems_->EndFrame();
}

}  // namespace eng
