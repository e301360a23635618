/*
 * Keeps an object's active state, component list and path lookups, and carries calls made by
 * handler name. SendMessage finds the handler through each component's TypeInfo, Compatible fits
 * the argument to it, and CallHandler runs it, turning a throw into a log line through
 * ReportThrown and DescribeFailure. Components flagged as removed can still sit in the list, so
 * the lookups here skip them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/PictureChanges.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"

namespace eng {

GameObject::GameObject(World& world, std::string n)
    : name(std::move(n)), world_(world), transform_(this), handle_(HandleTable<GameObject>::Claim(this)) {}
// Runs before the members are destroyed, so a Ref to this object already resolves to null while
// its remaining components are torn down.
GameObject::~GameObject() { HandleTable<GameObject>::Release(handle_); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  PictureChanges::Mark();
  activeSelf_ = active;
  if (!live_) return;
  Transform* p = transform_.parent();
  bool parentActive = !p || p->gameObject->activeInHierarchy_;
  bool now = active && parentActive;
  // Switching on a child of an inactive parent gives now = false, equal to the old state, so
  // nothing is propagated.
  if (now != activeInHierarchy_) world_.PropagateActive(this, now);
}

Component* FindComponent(const GameObject* o, bool (*is)(const Component&)) {
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (!c->removed() && is(*c)) return c.get();
  return nullptr;
}

Component* ResolveComponent(LoadContext& ctx, const json& ref, bool (*is)(const Component&), const TypeInfo* type) {
  GameObject* o = ctx.ResolveObject(ref);
  if (Component* c = FindComponent(o, is)) return c;
  throw FieldError("object \"" + o->Path() + "\" has no " + (type ? type->name : std::string("such component")));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, const TypeInfo* info) {
  c->owner_ = this;
  c->type_ = info;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.AfterAdd(raw);
  return raw;
}

// An Int 3 passes to a Float handler as 3.0f, but a Float is refused by an Int handler. A handler
// without argument accepts whatever is sent, and SendMessage then drops it.
static bool Compatible(ArgKind want, const Arg& given, Arg& converted) {
  ArgKind have = KindOf(given);
  converted = given;
  if (want == have || want == ArgKind::None) return true;
  if (want == ArgKind::Float && have == ArgKind::Int) {
    converted = static_cast<float>(std::get<int>(given));
    return true;
  }
  return false;
}

int GameObject::SendMessage(const std::string& handler, const Arg& arg) {
  int called = 0;
  // The count is taken first and access is by index: a handler may add components, which can
  // reallocate the vector, and those are not called in this round.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].get();
    if (c->removed() || !c->type()) continue;
    const HandlerInfo* h = c->type()->FindHandler(handler);
    if (!h) continue;
    Arg converted;
    if (!Compatible(h->arg, arg, converted)) {
      Log::Error(Path() + ": handler " + handler + " of " + c->type()->name + " takes another kind of argument");
      continue;
    }
    CallHandler(*c, *h, h->arg == ArgKind::None ? Arg{} : converted);
    ++called;
  }
  return called;
}

std::string DescribeFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return "\"" + std::string(e.what()) + "\"";
  } catch (...) {
    return "an exception";
  }
}

void CallHandler(Component& c, const HandlerInfo& h, const Arg& arg) {
  PictureChanges::Mark();  // game code: it may change anything
  try {
    h.call(c, arg);
  } catch (...) {
    ReportThrown(c, "handler " + h.name);
  }
}

void ReportThrown(const Component& c, const std::string& what) {
  std::string type = c.type() ? c.type()->name : "?";
  Log::Error(c.gameObject()->Path() + ": " + type + ": " + what + " threw " +
             DescribeFailure(std::current_exception()) + "; the game goes on");
}

std::string GameObject::Path() const {
  std::string p = name;
  for (Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject->name + "/" + p;
  return p;
}

// Goes down one level per path part: "A/B" takes the first live child A, then B under it, without
// trying a second A. An empty part, as in "" or "A/", looks for a child with an empty name.
GameObject* GameObject::FindChild(const std::string& relativePath) const {
  const GameObject* at = this;
  size_t start = 0;
  while (at && start <= relativePath.size()) {
    size_t slash = relativePath.find('/', start);
    std::string part = relativePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (Transform* ch : at->transform_.children())
      if (ch->gameObject->name == part && !ch->gameObject->destroyed_) {
        next = ch->gameObject;
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(at);
}

Component* CloneMap::Map(Component* c) const {
  // Targets outside the copied subtree stay shared. One inside it that has no copy becomes null
  // rather than pointing back at the original.
  if (!objects.contains(c->gameObject())) return c;
  auto it = components.find(c);
  return it == components.end() ? nullptr : it->second;
}

}  // namespace eng
