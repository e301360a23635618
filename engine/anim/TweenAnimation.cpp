/*
 * Turns an animation declared in a scene file into a running tween. The field codecs read its
 * values and completion calls; Restart then merges the given numbers over the captured start,
 * checks the end value and asks the TweenManager for a tween that has this component as its owner.
 * The start is captured once, so each restart begins at the same place however far an earlier run
 * got. When the tween ends, the completion handlers are called by name.
 */
#include "engine/anim/TweenAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/run/Runtime.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

const std::vector<std::pair<const char*, TweenAnimationKind>>& EnumNames(TweenAnimationKind) {
  static const std::vector<std::pair<const char*, TweenAnimationKind>> names = {
      {"move", TweenAnimationKind::Move},
      {"scale", TweenAnimationKind::Scale},
      {"rotate", TweenAnimationKind::Rotate},
      {"shake", TweenAnimationKind::Shake},
      {"fade", TweenAnimationKind::Fade}};
  return names;
}

// A lone number fills all three axes but keeps count 1, and Merge later picks the axes by kind.
void FieldCodec<TweenValue>::Read(TweenValue& v, const json& j, LoadContext&) {
  if (j.is_number()) {
    float n = j.get<float>();
    v = {{n, n, n}, 1};
    return;
  }
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) throw FieldError("expected a number, [x, y] or [x, y, z]");
  v.count = static_cast<int>(j.size());
  v.v = {ReadNumber(j[0]), ReadNumber(j[1]), v.count == 3 ? ReadNumber(j[2]) : 0.f};
}

void FieldCodec<CompletionCall>::Read(CompletionCall& v, const json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_object() || !j.contains("target") || !j.contains("handler") || !j["handler"].is_string())
    throw FieldError("expected {\"target\": object, \"handler\": name}");
  GameObject* target = ctx.ResolveObject(j["target"]);
  std::string handler = j["handler"].get<std::string>();
  // Checked now so that a misspelt name fails at load and not when the animation ends.
  bool found = false;
  for (auto& c : target->components())
    if (c->type() && c->type()->FindHandler(handler)) found = true;
  if (!found) throw FieldError("object \"" + target->Path() + "\" has no handler \"" + handler + "\"");
  v = {target, std::move(handler)};
}

void FieldCodec<std::vector<CompletionCall>>::Read(std::vector<CompletionCall>& v, const json& j,
                                                   LoadContext& ctx) {
  v.clear();
  if (j.is_null()) return;
  if (!j.is_array()) {
    v.emplace_back();
    FieldCodec<CompletionCall>::Read(v.back(), j, ctx);
    return;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    v.emplace_back();
    try {
      FieldCodec<CompletionCall>::Read(v.back(), j[i], ctx);
    } catch (const FieldError& e) {
      throw FieldError("[" + std::to_string(i) + "]: " + e.what());
    }
  }
}

void FieldCodec<CompletionCall>::Remap(CompletionCall& v, const CloneMap& m) {
  if (GameObject* t = v.target.get()) v.target = m.Map(t);
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& t) {
  t.Field("id", &TweenAnimation::id)
      .Field("kind", &TweenAnimation::kind)
      .Field("to", &TweenAnimation::to)
      .Field("from", &TweenAnimation::from)
      .Field("strength", &TweenAnimation::strength)
      .Field("vibrato", &TweenAnimation::vibrato)
      .Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("ease", &TweenAnimation::ease)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("relative", &TweenAnimation::relative)
      .Field("onComplete", &TweenAnimation::onComplete);
}

std::string TweenAnimation::Label() const { return gameObject()->Path() + ": animation \"" + id + "\""; }

// All kinds share a Vec3, with alpha kept in x. The search for a tint matches the one the fade
// tween makes, so both use the same colour.
Vec3 TweenAnimation::CurrentValue() const {
  Transform& t = gameObject()->transform();
  switch (kind) {
    case TweenAnimationKind::Move:
    case TweenAnimationKind::Shake: return t.localPosition;
    case TweenAnimationKind::Scale: return t.localScale;
    case TweenAnimationKind::Rotate: return t.localEulerAngles;
    case TweenAnimationKind::Fade:
      for (Renderer* r : gameObject()->GetComponents<Renderer>())
        if (Color* c = r->tint()) return {c->a, 0, 0};
      return {};
  }
  return {};
}

// The first call wins, be it from Awake or from an earlier Restart. An object that woke at x = 0
// and has since moved to 5 starts from 0 again.
void TweenAnimation::CaptureStart() {
  if (state_->captured) return;
  state_->captured = true;
  state_->start = CurrentValue();
}

void TweenAnimation::Awake() { CaptureStart(); }

void TweenAnimation::OnEnable() {
  // Enabling again does not replay, and a Restart made before the first enabling also uses up the
  // autoPlay.
  if (autoPlay && !state_->played) Restart();
}

// Puts `given` over `base` on the axes the scene file named.
static Vec3 Merge(Vec3 base, const TweenValue& given, TweenAnimationKind kind) {
  // On a base of {1, 2, 3}, [7, 8] gives {7, 8, 3} and a rotation of 90 gives {1, 2, 90}. Count 0
  // leaves the base, so without "from" the captured start is used.
  switch (given.count) {
    case 1:
      if (kind == TweenAnimationKind::Rotate) return {base.x, base.y, given.v.x};
      if (kind == TweenAnimationKind::Fade) return {given.v.x, 0, 0};
      return given.v;
    case 2: return {given.v.x, given.v.y, base.z};
    case 3: return given.v;
    default: return base;
  }
}

Vec3 TweenAnimation::StartValue() const { return Merge(state_->start, from, kind); }

bool TweenAnimation::EndValue(Vec3 start, Vec3& out) const {
  if (kind == TweenAnimationKind::Shake) {
    if (strength.count == 0) {
      Log::Error(Label() + ": a shake needs \"strength\"");
      return false;
    }
    // One number shakes x and y only; Merge would put it on z as well.
    out = strength.count == 1 ? Vec3{strength.v.x, strength.v.x, 0} : Merge({}, strength, kind);
    return true;
  }
  if (to.count == 0) {
    Log::Error(Label() + ": no \"to\" value");
    return false;
  }
  if ((kind == TweenAnimationKind::Move && (to.count == 1 || from.count == 1)) ||
      (kind == TweenAnimationKind::Fade && (to.count != 1 || from.count > 1))) {
    Log::Error(Label() + (kind == TweenAnimationKind::Move ? ": a move needs [x, y] or [x, y, z]"
                                                           : ": a fade needs one alpha number"));
    return false;
  }
  // From {1, 2, 3}, a "to" of [4, 0] ends at {4, 0, 3}, or at {5, 2, 3} when relative. The offset
  // is resolved here, so the tween must not be made relative too.
  out = relative ? start + Merge({}, to, kind) : Merge(start, to, kind);
  return true;
}

Tween& TweenAnimation::MakeTween(TweenManager& tweens, Vec3 end) {
  GameObject* o = gameObject();
  switch (kind) {
    case TweenAnimationKind::Move: return tweens.MoveLocal(o, end, duration);
    case TweenAnimationKind::Scale: return tweens.Scale(o, end, duration);
    case TweenAnimationKind::Rotate: return tweens.RotateLocal(o, end, duration);
    case TweenAnimationKind::Shake: return tweens.Shake(o, end, duration, vibrato);
    case TweenAnimationKind::Fade: return tweens.Fade(o, end.x, duration);
  }
  return tweens.MoveLocal(o, end, duration);
}

void TweenAnimation::CallCompletions() const {
  // Each target is tested at its own turn, since an earlier handler may have destroyed it.
  for (const CompletionCall& c : onComplete)
    if (c.target && !c.target->destroyed()) c.target->SendMessage(c.handler);
}

void TweenAnimation::Restart() {
  TweenManager& tweens = Runtime::Of(*this).tweens();
  // The old tween goes first, or both would write to the object. It is gone even if EndValue then
  // refuses the fields.
  tweens.KillOwnedBy(this);
  CaptureStart();
  state_->played = true;
  Vec3 start = StartValue(), end;
  if (!EndValue(start, end)) return;
  Tween& t = MakeTween(tweens, end);
  // This ease replaces the linear one Shake sets, so it shapes how the wobble dies down.
  t.SetFrom(start).SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetId(id).SetOwner(this);
  if (!onComplete.empty()) t.OnComplete(WhileAlive(this, [this] { CallCompletions(); }));
  // Must follow SetFrom: a tween with neither a given nor a captured start writes nothing on
  // Rewind.
  t.Rewind();  // the start values show during the delay too
}

}  // namespace eng
