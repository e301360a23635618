#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class World;

// Calls a handler by its registry entry; one that throws is reported on the
// console with the object, behaviour and handler, and the game goes on.
void CallHandler(Component& c, const HandlerInfo& h, const Arg& arg);
// The text of a caught exception, for such reports.
std::string DescribeFailure(const std::exception_ptr& failure);
// From inside a catch: reports that `what` (e.g. "handler Tap") of `c` threw, and that the game goes on.
void ReportThrown(const Component& c, const std::string& what);

class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  std::string sceneId;  // the id it was given in its scene file, if any

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  // What a Ref to this object holds.
  HandleId handle() const { return handle_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool survivesSceneLoad() const { return survives_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->removed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (T* t = ch->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* AddComponent() {
    const TypeInfo* info = TypeRegistry::Of<T>();
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T()), info));
  }
  // Adds a component made by the caller (registered type `info`); lifecycle as for AddComponent<T>.
  Component* AddComponent(std::unique_ptr<Component> c, const TypeInfo* info);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler of that name on every component of this object that has
  // it; returns how many were called. A handler whose argument kind differs is
  // reported on the console.
  int SendMessage(const std::string& handler, const Arg& arg = {});

  // "Parent/Child/Name" from the scene root.
  std::string Path() const;
  GameObject* FindChild(const std::string& relativePath) const;

 private:
  friend class World;
  friend class Component;
  World& world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool survives_ = false;
  bool live_ = false;  // lifecycle has started (set once the object is placed in the world)
  HandleId handle_;    // last: the flags above are what the frame loop reads
};

}  // namespace eng
