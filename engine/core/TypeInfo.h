#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Arg.h"

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Component;
class GameObject;
class LoadContext;
struct CloneMap;

struct FieldInfo {
  std::string name;
  // Reads the scene-file value into the field; throws FieldError on a bad value.
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  // After Instantiate: points references into the copied subtree at the copies.
  std::function<void(Component&, const CloneMap&)> remap;
};

struct HandlerInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  // Puts the class-level values back to their process-start values.
  std::function<void()> resetStatics;

  bool IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == other) return true;
    return false;
  }
  const FieldInfo* FindField(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& f : t->fields)
        if (f.name == n) return &f;
    return nullptr;
  }
  const HandlerInfo* FindHandler(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& h : t->handlers)
        if (h.name == n) return &h;
    return nullptr;
  }
};

}  // namespace eng
