#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/DestroyNotice.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;
struct Time;

enum class LoopType { Restart, PingPong, Incremental };
const std::vector<std::pair<const char*, LoopType>>& EnumNames(LoopType);

enum class TweenKind { MoveLocal, Move, Scale, RotateLocal, Shake, Fade };

// A timed change of one object started by code or by a preset animation.
// Values start from what the object has when the delay ends. Time counts from
// the frame after the one it was started in, so a tween ends `delay + legs x
// duration` of game time after it started.
class Tween {
 public:
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease e);
  // Each loop is one leg; PingPong legs alternate direction, so an even count ends at the start.
  // -1 loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Calls handler `name` by message on `target` when the last leg ends.
  Tween& OnComplete(GameObject* target, std::string handler);
  Tween& OnComplete(std::function<void()> fn);
  Tween& SetId(std::string id);
  // Moves only x and y (z unchanged).
  Tween& OnlyXY(bool on = true);
  // Starts from these values instead of the ones the object has when the delay ends.
  Tween& SetFrom(Vec3 from);
  // The target is an offset from the start values.
  Tween& SetRelative(bool on = true);
  // Marks the component that started it: that owner can kill its own tweens
  // (TweenManager::KillOwnedBy), and the tween ends when the owner is destroyed.
  Tween& SetOwner(const Component* owner);

  bool finished() const { return finished_; }
  GameObject* target() const { return target_.get(); }
  const std::string& id() const { return id_; }
  void Kill() { killed_ = true; }
  // Back to the values it started from and to the start of its delay.
  void Rewind();

 private:
  friend class TweenManager;
  void Step(float dt);
  void Capture();
  void Apply(float progress, long leg);
  void Complete();
  Vec3 Read() const;
  void Write(Vec3 v);
  TweenKind kind_ = TweenKind::MoveLocal;
  ObjectRef target_;
  Vec3 from_, to_;
  float duration_ = 1, delay_ = 0;
  double elapsed_ = 0;  // double: long runs of small frame steps stay exact enough
  long fromFrame_ = 0;  // the frame it was started in; it first steps in the next one
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  int vibrato_ = 10;
  bool onlyXY_ = false, captured_ = false, finished_ = false, killed_ = false;
  bool hasFrom_ = false, relative_ = false;
  Ref<const Component> owner_;  // a handle: a newcomer at a freed owner's address owns nothing
  std::string id_;
  ObjectRef completeTarget_;
  std::string completeHandler_;
  std::function<void()> completeFn_;
};

class TweenManager {
 public:
  // Drops the tweens of every object `notice` reports destroyed.
  TweenManager(DestroyNotice& notice, const Time& time);
  ~TweenManager();
  Tween& MoveLocal(GameObject* o, Vec3 to, float duration);
  Tween& Move(GameObject* o, Vec3 to, float duration);  // world position
  Tween& Scale(GameObject* o, Vec3 to, float duration);
  Tween& RotateLocal(GameObject* o, Vec3 eulerTo, float duration);
  // Shakes the local position by up to `strength`, settling back where it was.
  Tween& Shake(GameObject* o, Vec3 strength, float duration, int vibrato = 10);
  // Alpha of the object's sprite or graphic colour.
  Tween& Fade(GameObject* o, float alphaTo, float duration);

  // Rewinds the preset animations declared on `o` under `id` and plays them from their start.
  int Restart(GameObject* o, const std::string& id);
  // The tweens under `id` on `o` still under way (waiting on their delay or moving).
  int Playing(const GameObject* o, const std::string& id) const;
  void Kill(GameObject* o);
  void KillOwnedBy(const Component* owner);
  void Update(float dt);
  size_t active() const { return tweens_.size() + added_.size(); }

 private:
  Tween& Add(TweenKind kind, GameObject* o, Vec3 to, float duration);
  template <class Pred>
  void KillWhere(Pred pred);
  void Sweep();
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> added_;  // started during Update
  bool updating_ = false;
  const Time& time_;
  DestroyNotice::Subscription subscription_;
};

}  // namespace eng
