/*
 * Switches two scene objects on for an ad request and leaves a coroutine to switch them off again.
 */
#include "game/ads/AdLoadingManager.h"

#include "engine/core/GameObject.h"

namespace game {

void AdLoadingManager::Describe(eng::TypeBuilder<AdLoadingManager>& t) {
  t.Field("AdCanvas_Object", &AdLoadingManager::AdCanvas_Object)
      .Field("AdLoading_Object", &AdLoadingManager::AdLoading_Object)
      .Handler("ShowInterstitial_AD", &AdLoadingManager::ShowInterstitial_AD)
      .Statics(&AdLoadingManager::instance);
}

void AdLoadingManager::Start() {
  SurviveAsFirstCopy(instance);
}

void AdLoadingManager::ShowInterstitial_AD() {
  if (AdCanvas_Object) AdCanvas_Object->SetActive(true);
  if (AdLoading_Object) AdLoading_Object->SetActive(true);
  // The call returns at once; hiding happens later in the coroutine.
  StartCoroutine(HideAfterWait());
}

eng::Routine AdLoadingManager::HideAfterWait() {
  co_await eng::WaitForSeconds{3};
  // Both references are tested again because the objects may have gone during the wait.
  if (AdCanvas_Object) AdCanvas_Object->SetActive(false);
  if (AdLoading_Object) AdLoading_Object->SetActive(false);
}

}  // namespace game
