#pragma once
#include "engine/run/Behaviour.h"
#include "game/ads/Handler.h"

namespace game {

// On the ad manager's Loading overlay: each time it shows, an interstitial,
// then the overlay hides and the caller's callback runs.
class LoadingAds : public eng::Behaviour {
 public:
  eng::Ref<Handler> handler;
  static inline AfterLoading Notify;  // set by Handler::ShowInt; stays set
  bool IsTimeScaled = false;

  void OnEnable() override;
  void ShowInt();
  void ShowNextScreen();
  void DisableLoading();

  static void Describe(eng::TypeBuilder<LoadingAds>& t);
};

}  // namespace game
