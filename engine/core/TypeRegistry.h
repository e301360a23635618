#pragma once
// One Describe function per component class lists its scene-editable fields and
// its handlers by name; scene loading, buttons, animation events, tween
// completions and timed calls all go through this registry.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeInfo.h"

namespace eng {

template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
};

template <class A>
struct HandlerArg;
template <>
struct HandlerArg<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int Get(const Arg& a) { return std::get<int>(a); }
};
template <>
struct HandlerArg<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float Get(const Arg& a) { return std::get<float>(a); }
};
template <>
struct HandlerArg<std::string> {
  static constexpr ArgKind kind = ArgKind::Text;
  static std::string Get(const Arg& a) { return std::get<std::string>(a); }
};
template <>
struct HandlerArg<const std::string&> : HandlerArg<std::string> {};
template <>
struct HandlerArg<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static GameObject* Get(const Arg& a) { return std::get<GameObject*>(a); }
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(const char* name, M T::*member) {
    info_.fields.push_back(FieldInfo{
        name,
        [member](Component& c, const json& j, LoadContext& ctx) {
          FieldCodec<M>::Read(static_cast<T&>(c).*member, j, ctx);
        },
        [member](Component& c, const CloneMap& m) { FieldCodec<M>::Remap(static_cast<T&>(c).*member, m); }});
    return *this;
  }

  TypeBuilder& Handler(const char* name, void (T::*fn)()) {
    info_.handlers.push_back(
        HandlerInfo{name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }

  template <class A>
  TypeBuilder& Handler(const char* name, void (T::*fn)(A)) {
    info_.handlers.push_back(HandlerInfo{name, HandlerArg<A>::kind, [fn](Component& c, const Arg& a) {
                                           (static_cast<T&>(c).*fn)(HandlerArg<A>::Get(a));
                                         }});
    return *this;
  }

  TypeBuilder& StaticReset(void (*fn)()) {
    info_.resetStatics = fn;
    return *this;
  }
  // The class-level values of T, each default-constructed anew on a reset: a
  // class keeps several in one struct with their start values, so that a value
  // added later is reset with the rest.
  template <class... S>
  TypeBuilder& Statics(S*... state) {
    info_.resetStatics = [state...] { ((*state = S{}), ...); };
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Two registrations that disagree: one name for two types, or one type under two names.
struct TypeRegistryError : std::logic_error {
  using std::logic_error::logic_error;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T (deriving from Base, which must be registered first, or void).
  // Registering T again under its own name returns what it has; a name that
  // is taken by another type, or a second name for T, throws TypeRegistryError
  // (the type information live components use is never replaced).
  template <class T, class Base = void>
  const TypeInfo& Register(const char* name) {
    if (const TypeInfo* known = Known(name, TypeSlot<T>::info)) return *known;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>);
      info->base = TypeSlot<Base>::info;
    }
    if constexpr (!std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Component>(new T()); };
      if constexpr (std::is_copy_constructible_v<T>)
        info->clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    TypeBuilder<T> builder(*info);
    if constexpr (requires { static_cast<void (*)(TypeBuilder<T>&)>(&T::Describe); }) T::Describe(builder);
    const TypeInfo* raw = info.get();
    TypeSlot<T>::info = raw;
    types_[name] = std::move(info);
    return *raw;
  }

  const TypeInfo* Find(std::string_view name) const;
  template <class T>
  static const TypeInfo* Of() {
    return TypeSlot<T>::info;
  }
  // Every class-level value back to its process-start value.
  void ResetAllStatics() const;
  // The registered types, their fields and handlers (their bases' included) as
  // JSON, for tools that check scene files without running the game.
  std::string DumpJson() const;

 private:
  // What is registered under `name` when that is `mine` (T's own info); null when neither is known; throws on a clash.
  const TypeInfo* Known(const std::string& name, const TypeInfo* mine) const;
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> types_;
};

// Stamps a freshly made component with its registered type.
void AttachType(Component& c, const TypeInfo* type);

template <class T>
void FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, GameObject>>>::Read(Ref<T>& v, const json& j,
                                                                                LoadContext& ctx) {
  if (IsNull(j)) {
    v = nullptr;
    return;
  }
  auto is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  v = dynamic_cast<T*>(ResolveComponent(ctx, j, is, TypeRegistry::Of<T>()));
}

}  // namespace eng
