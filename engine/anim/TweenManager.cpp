/*
 * Creates tweens and advances them frame by frame. The factory methods go through Add, which
 * returns a Tween for the caller to set up by chained setters; Update then steps it, and Step
 * captures the start once the delay is over, works out leg and progress, and lets Apply ease and
 * write the value. Finishing and killing only set flags; Sweep frees the flagged tweens, but not
 * while Update walks the list. A reference to a Tween is therefore good only until it finishes or
 * is killed.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/run/Time.h"

namespace eng {

namespace {

// Frame steps of 1/60 s do not add up to 0.4 s exactly in floating point; a
// tween due at 0.4 s must still end on the frame that reaches 0.4 s.
constexpr double kTimeSlack = 1e-5;
constexpr float kTwoPi = 6.28318530718f;

Color* TintOf(GameObject* o) {
  for (Renderer* r : o->GetComponents<Renderer>())
    if (Color* c = r->tint()) return c;
  return nullptr;
}

}  // namespace

const std::vector<std::pair<const char*, LoopType>>& EnumNames(LoopType) {
  static const std::vector<std::pair<const char*, LoopType>> names = {
      {"Restart", LoopType::Restart}, {"PingPong", LoopType::PingPong}, {"Incremental", LoopType::Incremental}};
  return names;
}

// --- Tween ---

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetEase(Ease e) {
  ease_ = e;
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count == -1 ? -1 : std::max(1, count);
  loopType_ = type;
  return *this;
}
Tween& Tween::OnComplete(GameObject* target, std::string handler) {
  completeTarget_ = target;
  completeHandler_ = std::move(handler);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  completeFn_ = std::move(fn);
  return *this;
}
Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::OnlyXY(bool on) {
  onlyXY_ = on;
  return *this;
}
Tween& Tween::SetFrom(Vec3 from) {
  from_ = from;
  hasFrom_ = true;
  return *this;
}
Tween& Tween::SetRelative(bool on) {
  relative_ = on;
  return *this;
}
Tween& Tween::SetOwner(const Component* owner) {
  owner_ = owner;
  return *this;
}

// Without a captured or given start there is no value to write, so only the clock is reset.
// captured_ stays set, which keeps a relative offset from being added a second time.
void Tween::Rewind() {
  // The captured values are kept: a rewound tween replays the same change.
  if ((captured_ || hasFrom_) && target_ && !killed_) Apply(0, 0);
  elapsed_ = 0;
  finished_ = false;
}

Vec3 Tween::Read() const {
  Transform& t = target_->transform();
  switch (kind_) {
    case TweenKind::MoveLocal:
    case TweenKind::Shake: return t.localPosition;
    case TweenKind::Move: return t.position();
    case TweenKind::Scale: return t.localScale;
    case TweenKind::RotateLocal: return t.localEulerAngles;
    case TweenKind::Fade: {
      Color* c = TintOf(target_.get());
      return {c ? c->a : 0.f, 0, 0};
    }
  }
  return {};
}

void Tween::Write(Vec3 v) {
  PictureChanges::Mark();
  Transform& t = target_->transform();
  // Reads z afresh at each write, so a z changed by other code during the tween survives.
  if (onlyXY_ && kind_ != TweenKind::Fade) v.z = Read().z;
  switch (kind_) {
    case TweenKind::MoveLocal:
    case TweenKind::Shake: t.localPosition = v; break;
    case TweenKind::Move: t.SetPosition(v); break;
    case TweenKind::Scale: t.localScale = v; break;
    case TweenKind::RotateLocal: t.localEulerAngles = v; break;
    case TweenKind::Fade:
      if (Color* c = TintOf(target_.get())) c->a = v.x;
      break;
  }
}

// Runs on the first step past the delay, not when the tween is made, so a move with a 1 s delay
// starts from where the object stands after that second.
void Tween::Capture() {
  captured_ = true;
  if (kind_ == TweenKind::Fade && !TintOf(target_.get())) {
    Log::Error("fade of \"" + target_->Path() + "\": the object has no sprite or graphic colour");
    killed_ = true;
    return;
  }
  if (!hasFrom_) from_ = Read();
  // From x = 2 an offset of 3 becomes an end of 5. A shake's to_ is a strength, so it stays as
  // given.
  if (relative_ && kind_ != TweenKind::Shake) to_ = from_ + to_;
}

void Tween::Apply(float progress, long leg) {
  if (kind_ == TweenKind::Shake) {
    // A decaying wobble with no random numbers: every run shakes the same way,
    // and it is back at the start when the leg ends.
    float decay = 1 - Evaluate(ease_, progress);
    // x makes vibrato_ full swings in a leg, y half as many again and z half as many: for 10 that
    // is 10, 15 and 5.
    float phase = kTwoPi * static_cast<float>(vibrato_) * progress;
    Vec3 s = to_;
    Write(from_ + Vec3{s.x * std::sin(phase), s.y * std::sin(1.5f * phase), s.z * std::sin(0.5f * phase)} * decay);
    return;
  }
  Vec3 a = from_, b = to_;
  float p = Evaluate(ease_, progress);
  // The way back retraces the way out: InQuad at progress 0.25 of an odd leg evaluates 0.75 and
  // gives 0.5625.
  if (loopType_ == LoopType::PingPong && leg % 2 == 1) p = Evaluate(ease_, 1 - progress);
  if (loopType_ == LoopType::Incremental) {
    Vec3 step = (to_ - from_) * static_cast<float>(leg);
    a = a + step;
    b = b + step;
  }
  Write(Vec3::Lerp(a, b, p));
}

void Tween::Step(float dt) {
  elapsed_ += dt;
  if (elapsed_ + kTimeSlack < delay_) return;
  if (!captured_) Capture();
  if (killed_) return;
  double t = std::max(0.0, elapsed_ - delay_);
  // No duration counts as infinitely many legs, so a finite tween ends on its first step past the
  // delay.
  double legs = duration_ > 0 ? (t + kTimeSlack) / duration_ : HUGE_VAL;
  if (loops_ != -1 && legs >= loops_) {
    // The last leg at full progress: two PingPong loops end on leg 1, back at the start.
    Apply(1, loops_ - 1);
    finished_ = true;
    return;
  }
  if (duration_ <= 0) return;  // an endless tween of no length has nothing to show
  // With duration 0.5, t = 1.25 is leg 2 at progress 0.5.
  long leg = static_cast<long>(std::floor(t / duration_));
  Apply(static_cast<float>((t - leg * static_cast<double>(duration_)) / duration_), leg);
}

void Tween::Complete() {
  PictureChanges::Mark();
  GameObject* target = completeTarget_.get();
  if (target && !target->destroyed() && !completeHandler_.empty()) target->SendMessage(completeHandler_);
  if (completeFn_) completeFn_();
}

// --- TweenManager ---

TweenManager::TweenManager(DestroyNotice& notice, const Time& time) : time_(time) {
  // A destroyed object's tweens are killed at once. A notice that names a component is passed over
  // here; Update drops tweens whose owner is gone.
  subscription_ = notice.Subscribe([this](const Destruction& d) {
    if (!d.component) Kill(d.object);
  });
}
TweenManager::~TweenManager() = default;

Tween& TweenManager::Add(TweenKind kind, GameObject* o, Vec3 to, float duration) {
  auto t = std::make_unique<Tween>();
  t->kind_ = kind;
  t->target_ = o;
  t->to_ = to;
  t->duration_ = std::max(0.f, duration);
  if (o) {
    t->fromFrame_ = time_.frameCount;
  } else {
    Log::Error("a tween was started on no object; it is ignored");
    // Still returned, so the caller's chained setters have a tween to work on until a sweep frees
    // it.
    t->killed_ = true;
  }
  auto& list = updating_ ? added_ : tweens_;
  list.push_back(std::move(t));
  return *list.back();
}

Tween& TweenManager::MoveLocal(GameObject* o, Vec3 to, float duration) {
  return Add(TweenKind::MoveLocal, o, to, duration);
}
Tween& TweenManager::Move(GameObject* o, Vec3 to, float duration) { return Add(TweenKind::Move, o, to, duration); }
Tween& TweenManager::Scale(GameObject* o, Vec3 to, float duration) { return Add(TweenKind::Scale, o, to, duration); }
Tween& TweenManager::RotateLocal(GameObject* o, Vec3 eulerTo, float duration) {
  return Add(TweenKind::RotateLocal, o, eulerTo, duration);
}
Tween& TweenManager::Shake(GameObject* o, Vec3 strength, float duration, int vibrato) {
  Tween& t = Add(TweenKind::Shake, o, strength, duration);
  t.vibrato_ = std::max(1, vibrato);
  return t.SetEase(Ease::Linear);
}
Tween& TweenManager::Fade(GameObject* o, float alphaTo, float duration) {
  return Add(TweenKind::Fade, o, {alphaTo, 0, 0}, duration);
}

int TweenManager::Restart(GameObject* o, const std::string& id) {
  if (!o) return 0;
  int count = 0;
  for (TweenAnimation* a : o->GetComponents<TweenAnimation>())
    if (a->id == id) {
      a->Restart();
      ++count;
    }
  return count;
}

int TweenManager::Playing(const GameObject* o, const std::string& id) const {
  int count = 0;
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list) count += !t->killed_ && !t->finished_ && t->target() == o && t->id() == id;
  return count;
}

// Flags both lists, as a tween may be killed in the Update that started it. During Update the
// sweep waits, because removal would shift the indices being walked.
template <class Pred>
void TweenManager::KillWhere(Pred pred) {
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list)
      if (pred(*t)) t->killed_ = true;
  if (!updating_) Sweep();
}

void TweenManager::Kill(GameObject* o) {
  KillWhere([o](const Tween& t) { return t.target_.get() == o; });
}

void TweenManager::KillOwnedBy(const Component* owner) {
  if (!owner) return;
  KillWhere([id = owner->handle()](const Tween& t) { return t.owner_.id() == id; });
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed_ || t->finished_; });
}

void TweenManager::Update(float dt) {
  updating_ = true;
  // Indices, not iterators: a completion may start tweens (they wait in added_).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.killed_ || t.finished_) continue;
    GameObject* target = t.target_.get();
    // A tween that was given no owner passes the last test; one whose owner was set and is now
    // gone is killed without its completion.
    if (!target || target->destroyed() || (t.owner_.assigned() && !t.owner_)) {
      t.killed_ = true;
      continue;
    }
    // A tween takes no step in the frame that made it, so its time starts with the next one.
    if (t.fromFrame_ == time_.frameCount) continue;
    t.Step(dt);
    // finished_ is already set, so a handler that asks Playing no longer finds this tween.
    if (t.finished_ && !t.killed_) t.Complete();
  }
  updating_ = false;
  Sweep();
  // Only the pointers move; the Tween objects stay put, so references given out by Add remain
  // good.
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

}  // namespace eng
