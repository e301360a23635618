#pragma once
// How scene-file values are read into behaviour fields, and how references are
// re-pointed when a template is copied. Each supported field type has a codec.
//
// Only the JSON library's forward declarations come in here: every behaviour
// includes this header, and the whole library would be compiled by each of
// them. Codecs that look into a value are defined in .cpp files; the templates
// below go through the few readers declared here.
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Component;
class GameObject;
struct TypeInfo;
using json = nlohmann::json;

// A bad value in a scene file; the loader adds the file and object path.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What reading a field may need from the scene being loaded.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual GameObject* ResolveObject(const json& ref) = 0;  // throws FieldError
  virtual SpriteRef LoadSprite(const json& ref) = 0;       // throws FieldError
  virtual ClipRef LoadClip(const json& ref) = 0;           // throws FieldError
};

// Source -> copy, for one Instantiate. A reference into the copied tree is
// re-pointed at the copy of the very object or component it named; one to a
// component that could not be copied becomes empty; references outside the
// tree stay as they are.
struct CloneMap {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
  GameObject* Map(GameObject* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* Map(Component* c) const;  // defined in GameObject.cpp
};

// The component a reference names: the first on the object it names for which
// `is` holds; throws FieldError naming `type` when there is none.
Component* ResolveComponent(LoadContext& ctx, const json& ref, bool (*is)(const Component&), const TypeInfo* type);

template <class T, class = void>
struct FieldCodec;  // no codec: the field type is not scene-editable

template <class T>
struct NoRemap {
  static void Remap(T&, const CloneMap&) {}
};

// What the codecs defined in headers may ask of a scene value; ReadName and
// ReadNumber throw FieldError naming what was expected.
bool IsNull(const json& j);
bool IsList(const json& j);
size_t ListSize(const json& j);  // 0 unless a list
const json& ListItem(const json& j, size_t i);
std::string ReadName(const json& j);  // "expected a name" unless a text
float ReadNumber(const json& j);
Color ParseColor(const json& j);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1

// Calls read(item) for each item of a list, naming the item's index in an error.
template <class Read>
void ReadItems(const json& j, Read read) {
  for (size_t i = 0, n = ListSize(j); i < n; ++i) {
    try {
      read(ListItem(j, i));
    } catch (const FieldError& e) {
      throw FieldError("[" + std::to_string(i) + "]: " + e.what());
    }
  }
}

// Plain values: defined in Fields.cpp.
template <>
struct FieldCodec<bool> : NoRemap<bool> {
  static void Read(bool& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<int> : NoRemap<int> {
  static void Read(int& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<float> : NoRemap<float> {
  static void Read(float& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> : NoRemap<std::string> {
  static void Read(std::string& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec2> : NoRemap<Vec2> {
  static void Read(Vec2& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> : NoRemap<Vec3> {
  static void Read(Vec3& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> : NoRemap<Color> {
  static void Read(Color& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<SpriteRef> : NoRemap<SpriteRef> {
  static void Read(SpriteRef& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<ClipRef> : NoRemap<ClipRef> {
  static void Read(ClipRef& v, const json& j, LoadContext& ctx);
};
// Scene fields never hold raw pointers: the target may be destroyed first.
template <class T>
struct FieldCodec<T*> {
  static_assert(sizeof(T) == 0, "a field that refers to an object or component is an eng::ObjectRef or eng::Ref<T>");
};

template <>
struct FieldCodec<ObjectRef> {
  static void Read(ObjectRef& v, const json& j, LoadContext& ctx);
  static void Remap(ObjectRef& v, const CloneMap& m);
};

// A reference to a component: names the object, the component is found on it by type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, GameObject>>> {
  static void Read(Ref<T>& v, const json& j, LoadContext& ctx);  // defined in TypeRegistry.h
  static void Remap(Ref<T>& v, const CloneMap& m) {
    if (T* c = v.get()) v = static_cast<T*>(m.Map(static_cast<Component*>(c)));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& v, const json& j, LoadContext& ctx) {
    if (!IsList(j)) throw FieldError("expected a list");
    v.clear();
    v.reserve(ListSize(j));
    ReadItems(j, [&](const json& item) {
      T value{};
      FieldCodec<T>::Read(value, item, ctx);
      v.push_back(std::move(value));
    });
  }
  static void Remap(std::vector<T>& v, const CloneMap& m) {
    for (auto& item : v) FieldCodec<T>::Remap(item, m);
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(std::array<T, N>& v, const json& j, LoadContext& ctx) {
    if (!IsList(j) || ListSize(j) != N) throw FieldError("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) FieldCodec<T>::Read(v[i], ListItem(j, i), ctx);
  }
  static void Remap(std::array<T, N>& v, const CloneMap& m) {
    for (auto& item : v) FieldCodec<T>::Remap(item, m);
  }
};

// Enums are written by name; a type opts in with EnumNames(E) returning its table.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : NoRemap<E> {
  static void Read(E& v, const json& j, LoadContext&) {
    std::string given = ReadName(j);
    for (auto& [name, value] : EnumNames(E{}))
      if (given == name) {
        v = value;
        return;
      }
    throw FieldError("unknown value \"" + given + "\"");
  }
};

}  // namespace eng
