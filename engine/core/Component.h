#pragma once
#include <memory>

#include "engine/core/Handle.h"

namespace eng {

class Button;
class Camera;
class Canvas;
class Component;
class GameObject;
class Renderer;
class Transform;
struct TypeInfo;

// The first component of `o` (removed ones aside) for which `is` holds; null
// without one or for a null object.
Component* FindComponent(const GameObject* o, bool (*is)(const Component&));

// GameObject::GetComponent<T>, for code that holds an object's pointer and
// need not see the whole GameObject (every behaviour's header, for one).
template <class T>
T* ComponentOf(const GameObject* o) {
  return dynamic_cast<T*>(FindComponent(o, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}

// Anything attached to a GameObject. Lifecycle hooks are virtual so engine
// components (animators, colliders) and game behaviours share one path.
class Component {
 public:
  Component() : handle_(HandleTable<Component>::Claim(this)) {}
  // Copies keep settings only; the owner and run-time state belong to the original.
  Component(const Component& o) : enabled_(o.enabled_), handle_(HandleTable<Component>::Claim(this)) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() { HandleTable<Component>::Release(handle_); }

  // What a Ref to this component holds.
  HandleId handle() const { return handle_; }

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  // As GameObject::GetComponent<T> on this component's object.
  template <class T>
  T* GetComponent() const {
    return ComponentOf<T>(owner_);
  }
  const TypeInfo* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Marked for removal at the end of the frame: receives no further calls.
  bool removed() const { return removed_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base hooks note that the component has none, so the frame stops calling them.
  virtual void Update() { hooks_.update = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // This component as a drawn one, else null: asked of every component every
  // frame, where a dynamic_cast compares type names.
  virtual Renderer* AsRenderer() { return nullptr; }
  // Likewise for the camera, canvases and buttons each frame's drawing looks for.
  virtual Camera* AsCamera() { return nullptr; }
  virtual Canvas* AsCanvas() { return nullptr; }
  virtual const Button* AsButton() const { return nullptr; }
  // Engine-driven motion (animators, particles, audio state) after the frame's routines.
  virtual void Animate(float /*dt*/) { hooks_.animate = false; }
  // Whether this component's Update and Animate mark their own picture changes
  // (PictureChanges); otherwise each run of them counts as one.
  virtual bool MarksOwnChanges() const { return false; }

  // Pointer hooks, delivered to components of the object whose collider was pressed.
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}

 protected:
  // Whether the frame calls Animate: a component with nothing to animate for a while may leave itself out.
  void SetAnimates(bool on) { hooks_.animate = on; }

 private:
  friend class GameObject;
  friend class World;
  friend class TypeRegistry;
  friend void AttachType(Component& c, const TypeInfo* type);
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
  struct Hooks {
    bool update = true, animate = true;  // false once the base hook ran: none of its own
  } hooks_;
  HandleId handle_;
};

}  // namespace eng
