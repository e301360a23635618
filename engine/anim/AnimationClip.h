#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

// What an animation track drives on its object.
enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };
const std::vector<std::pair<const char*, AnimProperty>>& EnumNames(AnimProperty);

// One key; only the member of the track's property is used.
struct AnimKey {
  float time = 0;
  Vec3 vec;          // position (local), scale, rotation (local euler)
  Color color;       // color (the renderer tint)
  float number = 0;  // alpha
  SpriteRef sprite;  // sprite (sprite renderer or UI image)
  bool flag = false;  // active
};

struct AnimTrack {
  std::string path;  // child path from the animator's object; "" is the object itself
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;  // by time
  // Writes the track's value at `time` onto `o`: linear between keys, steps for sprite and active.
  void Apply(GameObject* o, float time) const;
};

// A handler called by name on the animator's object when the playhead passes `time`.
struct AnimEvent {
  float time = 0;
  std::string handler;
  Arg arg;
};

struct AnimationClip {
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // by time; equal times keep the file's order
};

using AnimatorStates = std::map<std::string, AnimationClip>;

// {"length": s, "loop": b, "tracks": [{"path", "property", "keys": [[t, value], ...]}],
//  "events": [[t, "Handler"(, argument)], ...]}
template <>
struct FieldCodec<AnimationClip> : NoRemap<AnimationClip> {
  static void Read(AnimationClip& v, const json& j, LoadContext& ctx);
};

template <>
struct FieldCodec<AnimatorStates> : NoRemap<AnimatorStates> {
  static void Read(AnimatorStates& v, const json& j, LoadContext& ctx);
};

}  // namespace eng
