#pragma once
// Handles: references that may outlive what they point at. A handle is an
// index into a table of live objects (or components) and the generation of
// that slot; when the target goes away the slot's generation moves on, so the
// handle resolves to nothing instead of to freed memory or to a newcomer.
//
// The tables are process-wide and main-thread only: a handle kept past the
// world that made it (class-level values between runs) resolves to nothing
// too. Other threads may copy handles but only the main thread resolves them.
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Component;
class GameObject;

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no target
  bool operator==(const HandleId&) const = default;
};

// The table of one kind of target (GameObject or Component).
template <class Base>
class HandleTable {
 public:
  static HandleId Claim(Base* target) {
    auto& s = slots();
    uint32_t index;
    if (!freeList().empty()) {
      index = freeList().back();
      freeList().pop_back();
    } else {
      index = static_cast<uint32_t>(s.size());
      if (s.size() == s.capacity()) s.reserve(s.size() * 2 + kFirstSlots);
      s.push_back({nullptr, 0});
    }
    Slot& slot = s[index];
    slot.target = target;
    if (++slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
  }
  static void Release(HandleId id) {
    Slot& slot = slots()[id.index];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeList().push_back(id.index);
  }
  static Base* Resolve(HandleId id) {
    const auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

 private:
  // Room for a few scenes at once: regrowing the table between the objects'
  // own allocations spread them in memory and cost the frame loop about 5 %.
  static constexpr size_t kFirstSlots = 1 << 16;
  struct Slot {
    Base* target;
    uint32_t generation;
  };
  // Constant-initialised (no guard on the resolve path), so usable from any static initialiser.
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> free_;
  static std::vector<Slot>& slots() { return slots_; }
  static std::vector<uint32_t>& freeList() { return free_; }
};

// A reference to a GameObject (Ref<GameObject>, alias ObjectRef) or to a
// component of type T, used like a pointer: `->`, `*`, `if (ref)`, assignment
// from a raw pointer, and `get()` where a T* is taken. It resolves through the
// table each time, so it is empty once the target is destroyed; the pointer is
// only taken on purpose, so none is kept past the moment by accident.
template <class T>
class Ref {
  using Base = std::conditional_t<std::is_same_v<std::remove_const_t<T>, GameObject>, GameObject, Component>;
  using Table = HandleTable<Base>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->handle() : HandleId{}) {}  // NOLINT: pointer-like on purpose

  T* get() const { return static_cast<T*>(Table::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Whether it names `p` now, or the same target as `o` (a gone target equals nullptr).
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  HandleId id() const { return id_; }
  // Names something (perhaps gone), as opposed to never having been set.
  bool assigned() const { return id_.generation != 0; }

 private:
  HandleId id_;
};

using ObjectRef = Ref<GameObject>;

// Wraps `fn` so that it runs only while `owner` lives: for listeners,
// completions and platform answers that would otherwise call into a destroyed
// behaviour.
template <class T, class Fn>
auto WhileAlive(T* owner, Fn fn) {
  return [ref = Ref<T>(owner), fn = std::move(fn)](auto&&... args) {
    if (ref) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace eng
