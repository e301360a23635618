#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Loads and shows the interstitial and the first small banner for the whole
// run, and keeps an interstitial on its way after each show.
class AdCallingFn : public eng::Behaviour {
 public:
  // The last one that woke; there is no duplicate check.
  static inline eng::Ref<AdCallingFn> instance;

  void Awake() override;
  void Start() override;
  void LoadInterstitial();
  void SmartBanners();
  void ShowInterstitial();
  void LoadSmallBanners();
  void Load_BigBanner();

  static void Describe(eng::TypeBuilder<AdCallingFn>& t);
};

}  // namespace game
