/*
 * Turns JSON scene values into typed fields. Each codec checks the JSON type first and throws
 * FieldError on a mismatch. Values are converted before they are assigned, so a failed read leaves
 * the field as it was. Sprites, clips and objects are looked up through the LoadContext, with JSON
 * null giving an empty reference.
 */
#include "engine/core/Fields.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace eng {

bool IsNull(const json& j) { return j.is_null(); }
bool IsList(const json& j) { return j.is_array(); }
size_t ListSize(const json& j) { return j.is_array() ? j.size() : 0; }
// at() throws the library's own exception, not FieldError, for a bad index, so callers check
// ListSize first.
const json& ListItem(const json& j, size_t i) { return j.at(i); }

std::string ReadName(const json& j) {
  if (!j.is_string()) throw FieldError("expected a name");
  return j.get<std::string>();
}

float ReadNumber(const json& j) {
  if (!j.is_number()) throw FieldError("expected a number");
  return j.get<float>();
}

// Reads two hex digits as 0 to 255: "7f" is 7 * 16 + 15 = 127. Both positions must lie inside the
// string, which ParseColor's length check ensures.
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
    // "#FF8000" gives 1, 128 / 255 and 0, with alpha 1 unless two more digits follow.
    Color c{HexByte(s, 1) / 255.f, HexByte(s, 3) / 255.f, HexByte(s, 5) / 255.f, 1};
    if (s.size() == 9) c.a = HexByte(s, 7) / 255.f;
    return c;
  }
  // List values are taken as they are, neither divided by 255 nor clamped.
  if (j.is_array() && (j.size() == 3 || j.size() == 4))
    return {ReadNumber(j[0]), ReadNumber(j[1]), ReadNumber(j[2]), j.size() == 4 ? ReadNumber(j[3]) : 1.f};
  throw FieldError("expected a colour");
}

void FieldCodec<bool>::Read(bool& v, const json& j, LoadContext&) {
  if (!j.is_boolean()) throw FieldError("expected true or false");
  v = j.get<bool>();
}
void FieldCodec<int>::Read(int& v, const json& j, LoadContext&) {
  // A number written with a fraction, even 2.0, is refused here, while ReadNumber accepts whole
  // numbers too.
  if (!j.is_number_integer()) throw FieldError("expected a whole number");
  v = j.get<int>();
}
void FieldCodec<float>::Read(float& v, const json& j, LoadContext&) {
  v = ReadNumber(j);
}
void FieldCodec<std::string>::Read(std::string& v, const json& j, LoadContext&) {
  if (!j.is_string()) throw FieldError("expected a text");
  v = j.get<std::string>();
}
void FieldCodec<Vec2>::Read(Vec2& v, const json& j, LoadContext&) {
  if (!j.is_array() || j.size() != 2) throw FieldError("expected [x, y]");
  v = {ReadNumber(j[0]), ReadNumber(j[1])};
}
void FieldCodec<Vec3>::Read(Vec3& v, const json& j, LoadContext&) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) throw FieldError("expected [x, y, z]");
  // Two numbers are enough: [3, 4] becomes (3, 4, 0).
  v = {ReadNumber(j[0]), ReadNumber(j[1]), j.size() == 3 ? ReadNumber(j[2]) : 0.f};
}
void FieldCodec<Color>::Read(Color& v, const json& j, LoadContext&) {
  v = ParseColor(j);
}
void FieldCodec<SpriteRef>::Read(SpriteRef& v, const json& j, LoadContext& ctx) {
  v = j.is_null() ? nullptr : ctx.LoadSprite(j);
}
void FieldCodec<ClipRef>::Read(ClipRef& v, const json& j, LoadContext& ctx) {
  v = j.is_null() ? nullptr : ctx.LoadClip(j);
}

void FieldCodec<ObjectRef>::Read(ObjectRef& v, const json& j, LoadContext& ctx) {
  v = j.is_null() ? nullptr : ctx.ResolveObject(j);
}

void FieldCodec<ObjectRef>::Remap(ObjectRef& v, const CloneMap& m) {
  // An empty reference is skipped; an object outside the copied tree maps to itself.
  if (GameObject* o = v.get()) v = m.Map(o);
}

}  // namespace eng
