#pragma once
#include <string>
#include <variant>

namespace eng {

class GameObject;

// The one argument a handler called by name may take.
using Arg = std::variant<std::monostate, int, float, std::string, GameObject*>;

enum class ArgKind { None, Int, Float, Text, Object };

inline ArgKind KindOf(const Arg& a) { return static_cast<ArgKind>(a.index()); }

}  // namespace eng
