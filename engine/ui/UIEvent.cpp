/*
 * Turns event bindings from scene JSON into calls on game objects. ReadBinding resolves the target
 * and checks the handler and its argument while loading, so a mismatch raises a FieldError there
 * and not when the event fires. RemapBinding points a copied binding at the cloned objects, and
 * CallBinding sends the handler's name and argument to the target. Targets and object arguments
 * are held as handles, which are tested before each use.
 */
#include "engine/ui/UIEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"

namespace eng {

namespace {

const char* KindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::Text: return "a text";
    case ArgKind::Object: return "an object";
  }
  return "?";
}

// Components are asked in order and the first match wins; one without a type is skipped.
const HandlerInfo* FindHandlerOn(const GameObject& o, const std::string& name) {
  for (auto& c : o.components())
    if (c->type())
      if (const HandlerInfo* h = c->type()->FindHandler(name)) return h;
  return nullptr;
}

// Int refuses 3.0, because the JSON library keeps it as a float, while Float accepts both 3 and
// 3.0.
Arg ReadArg(const json& j, const HandlerInfo& h, LoadContext& ctx) {
  auto wrong = [&] { return FieldError("arg: handler \"" + h.name + "\" takes " + KindName(h.arg)); };
  switch (h.arg) {
    case ArgKind::None: throw wrong();
    case ArgKind::Int:
      if (!j.is_number_integer()) throw wrong();
      return j.get<int>();
    case ArgKind::Float:
      if (!j.is_number()) throw wrong();
      return j.get<float>();
    case ArgKind::Text:
      if (!j.is_string()) throw wrong();
      return j.get<std::string>();
    case ArgKind::Object:
      return j.is_null() ? static_cast<GameObject*>(nullptr) : ctx.ResolveObject(j);
  }
  throw wrong();
}

// An Int event value suits a Float handler, but a Float value does not suit an Int handler.
bool Fits(ArgKind want, ArgKind given) {
  return want == ArgKind::None || want == given || (want == ArgKind::Float && given == ArgKind::Int);
}

}  // namespace

UIBinding ReadBinding(const json& j, LoadContext& ctx, ArgKind eventValue) {
  if (!j.is_object() || !j.contains("target") || !j.contains("handler") || !j["handler"].is_string())
    throw FieldError("expected {\"target\": object, \"handler\": \"Name\"}");
  UIBinding b;
  b.target = ctx.ResolveObject(j["target"]);
  b.handler = j["handler"].get<std::string>();
  const HandlerInfo* h = FindHandlerOn(*b.target, b.handler);
  if (!h) throw FieldError("object \"" + b.target->Path() + "\" has no handler \"" + b.handler + "\"");
  // A bound argument replaces the event's value, so the event's kind matters only without one.
  if (j.contains("arg")) b.arg = ReadArg(j["arg"], *h, ctx);
  else if (!Fits(h->arg, eventValue))
    throw FieldError("handler \"" + b.handler + "\" takes " + KindName(h->arg) + ": give it an \"arg\"");
  if (auto* o = std::get_if<GameObject*>(&b.arg)) {
    b.argObject = *o;
    *o = nullptr;  // the handle is the one that is read; the raw pointer could dangle
  }
  return b;
}

void RemapBinding(UIBinding& b, const CloneMap& m) {
  if (GameObject* t = b.target.get()) b.target = m.Map(t);
  if (GameObject* o = b.argObject.get()) b.argObject = m.Map(o);
}

void CallBinding(const UIBinding& b, const Arg& eventValue) {
  GameObject* target = b.target.get();
  if (!target || target->destroyed()) return;
  Arg arg = KindOf(b.arg) == ArgKind::None ? eventValue : b.arg;
  // ReadBinding nulled the pointer but left its type in the variant, so the kind still reads
  // Object.
  if (KindOf(b.arg) == ArgKind::Object) {
    if (b.argObject.assigned() && !b.argObject) return;  // the object it passes is gone
    arg = b.argObject.get();
  }
  if (target->SendMessage(b.handler, arg) == 0) Log::Error(target->Path() + ": no handler " + b.handler + " to call");
}

}  // namespace eng
