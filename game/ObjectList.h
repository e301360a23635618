#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// Entries of the object lists filled in the scene editor, read safely: an index
// the list lacks (or an empty entry) gives none.
inline eng::GameObject* EntryAt(const std::vector<eng::ObjectRef>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

template <class T>
T* ComponentAt(const std::vector<eng::ObjectRef>& list, int i) {
  return eng::ComponentOf<T>(EntryAt(list, i));
}

}  // namespace game
