// Every behaviour includes Behaviour.h; the whole GameObject must not come
// with it, or touching GameObject.h would rebuild every behaviour. Behaviours
// that use the object itself include GameObject.h where they do.
#include "engine/run/Behaviour.h"

namespace {
template <class T>
concept Complete = requires { sizeof(T); };
static_assert(!Complete<eng::GameObject>, "engine/run/Behaviour.h pulls in engine/core/GameObject.h");
}  // namespace
