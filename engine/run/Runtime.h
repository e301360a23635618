#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DestroyNotice.h"
#include "engine/run/MainThreadQueue.h"
#include "engine/run/Services.h"

namespace eng {

class Component;
class FrameSystems;
class GameObject;
class MainThreadQueue;
class PointerRouter;
class Random;
class RenderSystem;
class Scheduler;
class SceneLoader;
class Settings;
class TweenManager;
class World;
struct Time;

// One run of the game: its world of objects, the frame that steps it and the
// services behaviours use. Behaviours reach it as world(); what it forwards to
// the object store it forwards unchanged.
class Runtime {
 public:
  using MakeSystems = std::function<std::unique_ptr<FrameSystems>(Runtime&)>;
  // `queue`: the main-thread queue, when services made before the runtime post to it; else a new one.
  Runtime(const MakeSystems& makeSystems, Services services, std::string contentDir, std::string dataDir,
          std::unique_ptr<MainThreadQueue> queue = nullptr);
  virtual ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime a component's or an object's world lives in.
  static Runtime& Of(const Component& c);
  static Runtime& Of(const GameObject& o);

  // --- the frame ---
  void Step(float dt);  // one frame of dt seconds (unscaled)

  // --- the objects (the world's) ---
  World& objects() { return *world_; }
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject* CreateDetached(std::string name, GameObject* parent = nullptr);
  void Begin(const std::vector<GameObject*>& roots);
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
  void Destroy(GameObject* o);         // end of frame
  void RemoveComponent(Component* c);  // end of frame
  void DontDestroyOnLoad(GameObject* o);
  void DiscardDetached(GameObject* o);
  void SetActive(GameObject* o, bool active);
  // Destroys every object at once (the run ends), while the services still stand.
  void DestroyAll();
  const std::vector<GameObject*>& roots() const;
  const std::vector<Component*>& components() const;
  // Live objects (active in hierarchy) whose component is T or derives from it.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components())
      if (Live(c))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components())
      if (Live(c))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  GameObject* Find(const std::string& pathOrName) const;
  DestroyNotice& destroyNotice();

  // --- scenes ---
  void LoadScene(const std::string& name);  // end of frame
  const std::string& sceneName() const;
  // Loads at once (the first scene, and tests); false with a console error on failure.
  bool LoadSceneNow(const std::string& name);

  // --- the frame's services ---
  Time& time() { return *time_; }
  Scheduler& scheduler() { return *scheduler_; }
  // Where other threads and the platform hand in work that completes later.
  MainThreadQueue& mainThread() { return *mainThread_; }
  TweenManager& tweens();
  PointerRouter& pointer();
  RenderSystem& rendering();
  Settings& settings() { return *settings_; }
  Random& random() { return *random_; }
  SceneLoader& scenes() { return *scenes_; }
  const std::string& contentDir() const { return contentDir_; }
  const std::string& dataDir() const { return dataDir_; }

  // --- the platform's, as given ---
  IAudioBackend* const audio;
  IDevice* const device;
  IRenderer* const renderer;
  ITextInput* const textInput;
  IGallery* const gallery;
  IHttp* const http;
  IAds* const ads;
  IAnalytics* const analytics;

 private:
  class Host;
  static bool Live(const Component* c);  // not removed, on an object active in the hierarchy
  void ApplySceneLoad();

  std::string contentDir_, dataDir_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<SceneLoader> scenes_;
  std::unique_ptr<FrameSystems> systems_;
};

}  // namespace eng
