#include "engine/core/TypeRegistry.h"

namespace eng {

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
  if (mine)
    throw TypeRegistryError("the type \"" + mine->name + "\" is registered again as \"" + name + "\"");
  return nullptr;
}

void TypeRegistry::ResetAllStatics() const {
  for (auto& [name, info] : types_)
    if (info->resetStatics) info->resetStatics();
}

void AttachType(Component& c, const TypeInfo* type) { c.type_ = type; }

}  // namespace eng
