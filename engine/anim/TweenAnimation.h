#pragma once
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Fresh.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

enum class TweenAnimationKind { Move, Scale, Rotate, Shake, Fade };
const std::vector<std::pair<const char*, TweenAnimationKind>>& EnumNames(TweenAnimationKind);

// A value as the scene file writes it: one number or [x, y] or [x, y, z]. How
// many numbers were given decides which axes an animation touches: [x, y]
// leaves z alone; one number is a uniform scale, a turn about z or an alpha.
struct TweenValue {
  Vec3 v;
  int count = 0;  // 0 when the field was not given
};

template <>
struct FieldCodec<TweenValue> : NoRemap<TweenValue> {
  static void Read(TweenValue& v, const json& j, LoadContext&);
};

// A handler called by name on an object when an animation ends.
struct CompletionCall {
  ObjectRef target;
  std::string handler;
};

template <>
struct FieldCodec<CompletionCall> {
  // {"target": object reference, "handler": name}; the handler must exist on the target.
  static void Read(CompletionCall& v, const json& j, LoadContext& ctx);
  static void Remap(CompletionCall& v, const CloneMap& m);
};

// The handlers an animation calls when it ends, in order.
template <>
struct FieldCodec<std::vector<CompletionCall>> {
  // One call object or a list of them; null for none.
  static void Read(std::vector<CompletionCall>& v, const json& j, LoadContext& ctx);
  static void Remap(std::vector<CompletionCall>& v, const CloneMap& m) {
    for (auto& c : v) FieldCodec<CompletionCall>::Remap(c, m);
  }
};

// A preset tween declared on the object it moves, restarted by id
// (TweenManager::Restart). Without "from" it starts from the values the object
// had when the animation woke.
class TweenAnimation : public Component {
 public:
  std::string id;
  TweenAnimationKind kind = TweenAnimationKind::Move;
  TweenValue to, from;
  TweenValue strength;  // shake
  int vibrato = 10;     // shake: wobbles per leg
  float duration = 1, delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = false;
  bool relative = false;  // "to" is an offset from the start values
  std::vector<CompletionCall> onComplete;

  // Back to the start values, then plays again from the start of the delay.
  void Restart();

  void Awake() override;
  void OnEnable() override;
  static void Describe(TypeBuilder<TweenAnimation>& t);

 private:
  struct State {
    bool captured = false;
    Vec3 start;
    bool played = false;
  };
  Vec3 CurrentValue() const;
  void CaptureStart();
  Vec3 StartValue() const;
  // Where the animation ends (for a shake: its strength); false with a console error.
  bool EndValue(Vec3 start, Vec3& out) const;
  Tween& MakeTween(TweenManager& tweens, Vec3 end);
  std::string Label() const;
  void CallCompletions() const;
  Fresh<State> state_;
};

}  // namespace eng
