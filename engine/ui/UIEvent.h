#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// A handler bound in the scene editor: called by name on the target object with
// the bound argument, or with the event's own value when none is bound.
struct UIBinding {
  ObjectRef target;
  std::string handler;
  Arg arg;                // an object argument is kept in argObject
  ObjectRef argObject = {};
};

// Reads {"target": ref, "handler": "Name", "arg": value}; the handler must exist
// on a component of the target and `arg` must suit it. `eventValue` is the kind
// of value the event passes by itself (None for clicks).
UIBinding ReadBinding(const json& j, LoadContext& ctx, ArgKind eventValue);
void RemapBinding(UIBinding& b, const CloneMap& m);
void CallBinding(const UIBinding& b, const Arg& eventValue);

// A control's event: scene bindings first, then listeners added from code.
template <class... A>
class UIEvent {
  static_assert(sizeof...(A) <= 1, "an event passes at most one value");

 public:
  std::vector<UIBinding> bindings;

  UIEvent() = default;
  // A copy (Instantiate) keeps the scene's bindings; code listeners belong to the original.
  UIEvent(const UIEvent& o) : bindings(o.bindings) {}
  UIEvent& operator=(const UIEvent& o) {
    bindings = o.bindings;
    listeners_.clear();
    return *this;
  }

  // Every listener belongs to an `owner` (a component or object) and is skipped
  // once the owner is destroyed, so code never runs on a behaviour that is gone.
  template <class Owner>
  void AddListener(Owner* owner, std::function<void(A...)> f) {
    listeners_.push_back(WhileAlive(owner, std::move(f)));
  }
  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke(A... a) const {
    Arg value{a...};
    for (const UIBinding& b : bindings) CallBinding(b, value);
    // A listener may add or remove listeners; this call runs the ones there now.
    auto now = listeners_;
    for (auto& f : now) f(a...);
  }

  static constexpr ArgKind valueKind() {
    if constexpr (sizeof...(A) == 0) return ArgKind::None;
    else return (HandlerArg<A>::kind, ...);
  }

 private:
  std::vector<std::function<void(A...)>> listeners_;
};

template <class... A>
struct FieldCodec<UIEvent<A...>> {
  static void Read(UIEvent<A...>& v, const json& j, LoadContext& ctx) {
    if (!IsList(j)) throw FieldError("expected a list of {\"target\": object, \"handler\": \"Name\"}");
    v.bindings.clear();
    ReadItems(j, [&](const json& item) {
      v.bindings.push_back(ReadBinding(item, ctx, UIEvent<A...>::valueKind()));
    });
  }
  static void Remap(UIEvent<A...>& v, const CloneMap& m) {
    for (auto& b : v.bindings) RemapBinding(b, m);
  }
};

}  // namespace eng
