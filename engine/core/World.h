#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DestroyNotice.h"
#include "engine/core/GameObject.h"

namespace eng {

class MainThreadQueue;
class Scheduler;
class TweenManager;
class PointerRouter;
class UIRaycaster;
class RenderSystem;
class Settings;
class Random;
class SceneLoader;
class IAds;
class IAnalytics;
class IAudioBackend;
class IDevice;
class IGallery;
class IHttp;
class IRenderer;
class ITextInput;
struct Time;

// Everything of one run: the objects of the open scene and the surviving
// ones, the frame loop and the services behaviours use.
class World {
 public:
  explicit World(std::string contentDir = "", std::string dataDir = "");
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that hooks run in (the most recently made one).
  static World& Current();
  static World* CurrentOrNull();

  // --- objects ---
  // A new active root (or child) object; its lifecycle starts at once.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A new object built in place: components are added and fields set before Begin().
  GameObject* CreateDetached(std::string name, GameObject* parent = nullptr);
  // Starts the lifecycle (Awake, OnEnable) of detached objects, parents first.
  void Begin(const std::vector<GameObject*>& roots);
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
  void Destroy(GameObject* o);                 // end of frame
  void RemoveComponent(Component* c);          // end of frame
  void DontDestroyOnLoad(GameObject* o);
  // Throws away an object built detached whose lifecycle never started.
  void DiscardDetached(GameObject* o) { DestroyNow(o); }
  void SetActive(GameObject* o, bool active);  // same as o->SetActive

  const std::vector<GameObject*>& roots() const { return roots_; }
  const std::vector<Component*>& components() const { return components_; }
  // Live objects (active in hierarchy) whose component is T or derives from it.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (!c->removed() && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (!c->removed() && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // "A/B/C" from a root, or a unique object name anywhere; inactive objects included.
  GameObject* Find(const std::string& pathOrName) const;

  // --- scenes ---
  void LoadScene(const std::string& name);  // end of frame
  const std::string& sceneName() const { return sceneName_; }
  // Loads at once (used for the first scene and by tests); false with a console error on failure.
  bool LoadSceneNow(const std::string& name);

  // --- the frame ---
  void Step(float dt);  // one frame of dt seconds (unscaled)

  // --- services ---
  // Hears of every destroyed object and component, just before it is freed.
  DestroyNotice& destroyNotice() { return destroyNotice_; }
  Time& time() { return *time_; }
  Scheduler& scheduler() { return *scheduler_; }
  // Where other threads and the platform hand in work that completes later.
  MainThreadQueue& mainThread() { return *mainThread_; }
  TweenManager& tweens() { return *tweens_; }
  PointerRouter& pointer() { return *pointer_; }
  Settings& settings() { return *settings_; }
  Random& random() { return *random_; }
  SceneLoader& scenes() { return *scenes_; }
  RenderSystem& rendering() { return *render_; }
  const std::string& contentDir() const { return contentDir_; }
  const std::string& dataDir() const { return dataDir_; }

  IAudioBackend* audio = nullptr;     // none: audio sources keep a logical state only
  IDevice* device = nullptr;          // none: vibration and the like are logged
  IRenderer* renderer = nullptr;      // none: frames are not drawn
  ITextInput* textInput = nullptr;    // none: text fields take scripted text only
  IGallery* gallery = nullptr;        // none: nothing is saved or picked
  IHttp* http = nullptr;              // none: every download fails at once
  IAds* ads = nullptr;                // none: no ad is loaded or shown
  IAnalytics* analytics = nullptr;    // none: events are not recorded

 private:
  friend class GameObject;
  friend class Component;
  void Register(GameObject* o, GameObject* parent);
  void RunAwakeAndEnable(GameObject* o);
  void PropagateActive(GameObject* o, bool nowActive);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void AfterAdd(Component* c);
  void DestroyNow(GameObject* o);
  void FlushRemovals();
  void RunStarts();
  void RunUpdates();
  void RunAnimate(float dt);
  void ApplySceneLoad();
  void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) const;

  World* previous_ = nullptr;  // the world that was current before this one
  std::string contentDir_, dataDir_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingRemove_;
  std::string sceneName_, pendingScene_;
  bool scenePending_ = false;

  DestroyNotice destroyNotice_;  // before the services that subscribe to it
  std::unique_ptr<Time> time_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<UIRaycaster> raycaster_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<SceneLoader> scenes_;
  std::unique_ptr<RenderSystem> render_;
};

// Convenience for behaviours.
inline World& TheWorld() { return World::Current(); }

}  // namespace eng
