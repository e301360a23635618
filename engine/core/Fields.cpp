#include "engine/core/Fields.h"

#include <cstdlib>

#include "engine/core/GameObject.h"

namespace eng {

float ReadNumber(const json& j) {
  if (!j.is_number()) throw FieldError("expected a number");
  return j.get<float>();
}

static int HexByte(const std::string& s, size_t at) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int hi = digit(s[at]), lo = digit(s[at + 1]);
  if (hi < 0 || lo < 0) throw FieldError("bad colour \"" + s + "\"");
  return hi * 16 + lo;
}

Color ParseColor(const json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) throw FieldError("colour must be #RRGGBB or #RRGGBBAA");
    if (s[0] != '#') throw FieldError("colour must start with #");
    Color c{HexByte(s, 1) / 255.f, HexByte(s, 3) / 255.f, HexByte(s, 5) / 255.f, 1};
    if (s.size() == 9) c.a = HexByte(s, 7) / 255.f;
    return c;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4))
    return {ReadNumber(j[0]), ReadNumber(j[1]), ReadNumber(j[2]), j.size() == 4 ? ReadNumber(j[3]) : 1.f};
  throw FieldError("expected a colour");
}

void FieldCodec<ObjectRef>::Read(ObjectRef& v, const json& j, LoadContext& ctx) {
  v = j.is_null() ? nullptr : ctx.ResolveObject(j);
}

void FieldCodec<ObjectRef>::Remap(ObjectRef& v, const CloneMap& m) {
  if (GameObject* o = v.get()) v = m.Map(o);
}

GameObject* ResolveComponentOwner(LoadContext& ctx, const json& ref) { return ctx.ResolveObject(ref); }

}  // namespace eng
