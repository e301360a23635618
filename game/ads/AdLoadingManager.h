#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// Puts the ad canvas and its loading overlay on screen for three seconds
// whenever a screen asks for a full-screen ad.
class AdLoadingManager : public eng::Behaviour {
 public:
  static inline eng::Ref<AdLoadingManager> instance;
  eng::ObjectRef AdCanvas_Object;
  eng::ObjectRef AdLoading_Object;

  void Start() override;
  void ShowInterstitial_AD();

  static void Describe(eng::TypeBuilder<AdLoadingManager>& t);

 private:
  eng::Routine HideAfterWait();
};

}  // namespace game
