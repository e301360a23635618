#pragma once
#include "game/ads/RetryHook.h"

namespace game {

// A slot's two tiers and its retry hook: requests go to the first tier until
// it fails once, then to the second for the rest of the run. A first-tier
// request waits in the hook until it settles; a first-tier failure switches
// the tiers and runs the hook, so every request still waiting asks again.
template <class T>
struct TierFallback {
  bool& first;
  bool& second;
  RetryHook<T>& hook;
  void (T::*load)();

  // A request is being made at the current tier.
  void Requested(T* slotOwner) const {
    if (first) hook.Append(slotOwner, load);
  }
  // A first-tier request has loaded, shown or closed: it waits no more.
  void Settled(T* slotOwner) const { hook.Remove(slotOwner, load); }
  void FirstFailed() const {
    first = false;
    second = true;
    hook.Run();
  }
};

}  // namespace game
