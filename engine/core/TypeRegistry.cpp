/*
 * Holds one TypeInfo per registered component type by name; Register asks Known first and adds an
 * entry only when that returns null, and lookups, static resets and the JSON dump read the same
 * map.
 */
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace eng {

// Built on the first call, so registrations from static initialisers work in whatever order those
// run.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Known(const std::string& name, const TypeInfo* mine) const {
  const TypeInfo* taken = Find(name);
  if (taken && taken == mine) return taken;
  if (taken) throw TypeRegistryError("the type name \"" + name + "\" is registered twice, for two different types");
  // The name is free here, but a non-null `mine` means the type already has another one.
  if (mine)
    throw TypeRegistryError("the type \"" + mine->name + "\" is registered again as \"" + name + "\"");
  return nullptr;
}

void TypeRegistry::ResetAllStatics() const {
  for (auto& [name, info] : types_)
    if (info->resetStatics) info->resetStatics();
}

static const char* ArgName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
  }
  return "none";
}

std::string TypeRegistry::DumpJson() const {
  json types = json::object();
  for (const auto& [name, info] : types_) {
    json fields = json::array(), handlers = json::object(), bases = json::array();
    for (const TypeInfo* t = info.get(); t; t = t->base) {
      if (t != info.get()) bases.push_back(t->name);
      for (const FieldInfo& f : t->fields) fields.push_back(f.name);
      // The walk runs from derived to base, so the first entry for a name wins, as in FindHandler.
      for (const HandlerInfo& h : t->handlers)
        if (!handlers.contains(h.name)) handlers[h.name] = ArgName(h.arg);
    }
    types[name] = {{"bases", bases}, {"fields", fields}, {"handlers", handlers}};
  }
  return json{{"types", types}}.dump(1) + "\n";
}

void AttachType(Component& c, const TypeInfo* type) { c.type_ = type; }

}  // namespace eng
