/*
 * Turns JSON into clips and named animator states, and writes a track's value at a given time onto
 * an object. Reading descends from states to clips, then to tracks and events, then to single
 * keys; malformed input throws FieldError, and the outer levels add where it happened. Keys and
 * events are sorted by time as they are read, and Apply depends on that order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace eng {

// The parameter only selects the overload by its type; its value isn't read.
const std::vector<std::pair<const char*, AnimProperty>>& EnumNames(AnimProperty) {
  static const std::vector<std::pair<const char*, AnimProperty>> names = {
      {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale},   {"rotation", AnimProperty::Rotation},
      {"color", AnimProperty::Color},       {"alpha", AnimProperty::Alpha},   {"sprite", AnimProperty::Sprite},
      {"active", AnimProperty::Active}};
  return names;
}

namespace {

// Prefixes a nested error with where it happened.
template <class F>
void Within(const std::string& where, F&& read) {
  // Nested calls build the path from the inside out, as in "tracks[2]: keys[0]: expected [time,
  // value]". Other exception types pass through unchanged.
  try {
    read();
  } catch (const FieldError& e) {
    throw FieldError(where + ": " + e.what());
  }
}

// Makes a misspelt optional key an error; otherwise it would be skipped and the default kept
// unnoticed.
void CheckKeys(const json& j, std::initializer_list<const char*> allowed) {
  for (auto& item : j.items()) {
    const std::string& key = item.key();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      throw FieldError("unknown key \"" + key + "\"");
  }
}

AnimKey ReadKey(const json& j, AnimProperty property, LoadContext& ctx) {
  if (!j.is_array() || j.size() != 2) throw FieldError("expected [time, value]");
  AnimKey k;
  k.time = ReadNumber(j[0]);
  const json& v = j[1];
  // Fills just the field that belongs to the property, so Apply has to read the same one.
  switch (property) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
    case AnimProperty::Rotation: FieldCodec<Vec3>::Read(k.vec, v, ctx); break;
    case AnimProperty::Color: k.color = ParseColor(v); break;
    case AnimProperty::Alpha: k.number = ReadNumber(v); break;
    case AnimProperty::Sprite: FieldCodec<SpriteRef>::Read(k.sprite, v, ctx); break;
    case AnimProperty::Active: FieldCodec<bool>::Read(k.flag, v, ctx); break;
  }
  return k;
}

AnimTrack ReadTrack(const json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"path\", \"property\", \"keys\"}");
  CheckKeys(j, {"path", "property", "keys"});
  AnimTrack t;
  if (j.contains("path")) FieldCodec<std::string>::Read(t.path, j["path"], ctx);
  if (!j.contains("property")) throw FieldError("no \"property\"");
  // Has to be read before the keys, since ReadKey decodes each value according to it.
  Within("property", [&] { FieldCodec<AnimProperty>::Read(t.property, j["property"], ctx); });
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) throw FieldError("expected a list of keys");
  for (size_t i = 0; i < j["keys"].size(); ++i)
    Within("keys[" + std::to_string(i) + "]", [&] { t.keys.push_back(ReadKey(j["keys"][i], t.property, ctx)); });
  // Stability lets two keys share a time to make a jump: values blend towards the first, and from
  // that moment the second counts.
  std::stable_sort(t.keys.begin(), t.keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
  return t;
}

AnimEvent ReadEvent(const json& j) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3) || !j[1].is_string())
    throw FieldError("expected [time, \"Handler\"] or [time, \"Handler\", argument]");
  AnimEvent e;
  e.time = ReadNumber(j[0]);
  e.handler = j[1].get<std::string>();
  if (j.size() == 3) {
    const json& a = j[2];
    // Tested before is_number, which also accepts whole numbers and would turn 3 into a float.
    if (a.is_number_integer()) e.arg = a.get<int>();
    else if (a.is_number()) e.arg = a.get<float>();
    else if (a.is_string()) e.arg = a.get<std::string>();
    else throw FieldError("an event argument is a whole number, a number or a text");
  }
  return e;
}

}  // namespace

void FieldCodec<AnimationClip>::Read(AnimationClip& v, const json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a clip {\"length\", \"loop\", \"tracks\", \"events\"}");
  CheckKeys(j, {"length", "loop", "tracks", "events"});
  // Read into a local and moved out at the end, so a throw leaves v as it was.
  AnimationClip c;
  if (j.contains("length")) Within("length", [&] { FieldCodec<float>::Read(c.length, j["length"], ctx); });
  if (c.length < 0) throw FieldError("length: must not be negative");
  if (j.contains("loop")) Within("loop", [&] { FieldCodec<bool>::Read(c.loop, j["loop"], ctx); });
  // value() returns a temporary, which the const reference keeps alive; a missing list reads as
  // empty.
  const json& tracks = j.value("tracks", json::array());
  const json& events = j.value("events", json::array());
  if (!tracks.is_array()) throw FieldError("tracks: expected a list");
  if (!events.is_array()) throw FieldError("events: expected a list");
  for (size_t i = 0; i < tracks.size(); ++i)
    Within("tracks[" + std::to_string(i) + "]", [&] { c.tracks.push_back(ReadTrack(tracks[i], ctx)); });
  for (size_t i = 0; i < events.size(); ++i)
    Within("events[" + std::to_string(i) + "]", [&] { c.events.push_back(ReadEvent(events[i])); });
  std::stable_sort(c.events.begin(), c.events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  v = std::move(c);
}

void FieldCodec<AnimatorStates>::Read(AnimatorStates& v, const json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"state name\": clip, ...}");
  AnimatorStates states;
  for (auto& item : j.items()) {
    const std::string& name = item.key();
    const json& clip = item.value();
    Within("state \"" + name + "\"", [&] { FieldCodec<AnimationClip>::Read(states[name], clip, ctx); });
  }
  v = std::move(states);
}

// Needs at least one key, which ReadTrack guarantees; with none, keys.size() - 1 would wrap
// around.
void AnimTrack::Apply(GameObject* o, float time) const {
  // The last key at or before `time` and the one after it.
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  // Before the first key or after the last, a and b are the same key, so its value holds.
  const AnimKey& a = keys[next == 0 ? 0 : next - 1];
  const AnimKey& b = keys[next < keys.size() ? next : keys.size() - 1];
  float span = b.time - a.time;
  // With keys at 1 and 3, time 2.5 gives 1.5 / 2 = 0.75. A zero span would divide by zero, so it
  // yields 0.
  float f = span > 0 ? std::clamp((time - a.time) / span, 0.f, 1.f) : 0.f;
  Transform& t = o->transform();
  Color* tint = nullptr;
  // Takes the first renderer that offers a tint; if none does, the track changes nothing.
  if (property == AnimProperty::Color || property == AnimProperty::Alpha)
    for (Renderer* r : o->GetComponents<Renderer>())
      if ((tint = r->tint())) break;
  switch (property) {
    case AnimProperty::Position: t.localPosition = Vec3::Lerp(a.vec, b.vec, f); break;
    case AnimProperty::Scale: t.localScale = Vec3::Lerp(a.vec, b.vec, f); break;
    // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
    case AnimProperty::Rotation: t.localEulerAngles = Vec3::Lerp(a.vec, b.vec, f); break;
    case AnimProperty::Color:
      if (tint) *tint = Color::Lerp(a.color, b.color, f);
      break;
    case AnimProperty::Alpha:
      if (tint) tint->a = a.number + (b.number - a.number) * f;
      break;
    // Sprites and the active flag can't be blended, so the earlier key's value stays until the
    // next key's time. A SpriteRenderer takes precedence over a UIImage.
    case AnimProperty::Sprite:
      if (auto* s = o->GetComponent<SpriteRenderer>()) s->sprite = a.sprite;
      else if (auto* image = o->GetComponent<UIImage>()) image->sprite = a.sprite;
      break;
    case AnimProperty::Active: o->SetActive(a.flag); break;
  }
}

}  // namespace eng
