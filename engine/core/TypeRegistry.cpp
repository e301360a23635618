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

void TypeRegistry::ResetAllStatics() const {
  for (auto& [name, info] : types_)
    if (info->resetStatics) info->resetStatics();
}

void AttachType(Component& c, const TypeInfo* type) { c.type_ = type; }

}  // namespace eng
