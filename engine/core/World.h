#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DestroyNotice.h"
#include "engine/core/GameObject.h"

namespace eng {

// What a world lives in (the runtime that steps it): components reach the
// frame's services through it, so the object store knows none of them.
class WorldHost {
 protected:
  ~WorldHost() = default;
};

// The objects of the open scene and the surviving ones: their lifecycle,
// destruction, copies and the scene swap. The frame that drives them is the runtime's.
class World {
 public:
  explicit World(WorldHost& host) : host_(host) {}
  ~World() { DestroyAll(); }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  WorldHost& host() const { return host_; }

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
  // Destroys every object at once (the run ends), while the services still stand.
  void DestroyAll();

  const std::vector<GameObject*>& roots() const { return roots_; }
  const std::vector<Component*>& components() const { return components_; }
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // "A/B/C" from a root, or a unique object name anywhere; inactive objects included.
  GameObject* Find(const std::string& pathOrName) const;

  // --- scenes ---
  void LoadScene(const std::string& name);  // end of frame
  const std::string& sceneName() const { return sceneName_; }
  // The scene asked for in this frame, if any: taken by the frame's end.
  bool TakeSceneLoad(std::string& name);
  // Every object not surviving scene loads, except `built`, is destroyed; then
  // the new scene's objects start.
  void SwapScene(const std::string& name, const std::vector<GameObject*>& built);

  // --- the frame's slots ---
  void RunStarts();
  void RunUpdates();
  void RunAnimate(float dt);
  void FlushRemovals();  // destroys and removals take effect

  // Hears of every destroyed object and component, just before it is freed.
  DestroyNotice& destroyNotice() { return destroyNotice_; }
  // Hears of every component that stops.
  StopNotice& stopNotice() { return stopNotice_; }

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
  void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) const;

  WorldHost& host_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingRemove_;
  std::string sceneName_, pendingScene_;
  bool scenePending_ = false;

  DestroyNotice destroyNotice_;
  StopNotice stopNotice_;
};

}  // namespace eng
