#include "game/shell/LoadingScript.h"

#include "engine/core/GameObject.h"
#include "engine/run/Time.h"
#include "engine/ui/UIImage.h"
#include "game/ads/Handler.h"

namespace game {

void LoadingScript::Describe(eng::TypeBuilder<LoadingScript>& t) {
  t.Field("LoadingBar", &LoadingScript::LoadingBar)
      .Field("speed", &LoadingScript::speed)
      .Field("LoadNextScene", &LoadingScript::LoadNextScene)
      .Field("Active_NextObject", &LoadingScript::Active_NextObject)
      .Field("isSceneload", &LoadingScript::isSceneload)
      .Field("num", &LoadingScript::num)
      .Handler("Coin", &LoadingScript::Coin);
}

void LoadingScript::OnEnable() {
  loadAsked_ = false;
  if (LoadingBar) LoadingBar->SetFillAmount(0);
}

void LoadingScript::Update() {
  if (!LoadingBar) return;
  if (LoadingBar->fillAmount() != 1) {
    LoadingBar->SetFillAmount(LoadingBar->fillAmount() + world().time().deltaTime * speed);
    return;
  }
  Finish();
}

void LoadingScript::Finish() {
  if (LoadNextScene.empty()) {
    if (Active_NextObject) Active_NextObject->SetActive(true);
    gameObject()->SetActive(false);
    return;
  }
  // The loader has reported why; asking again every frame would only repeat it.
  // The overlay gets out of the way so the open scene can be played on.
  if (loadAsked_) {
    gameObject()->SetActive(false);
    return;
  }
  loadAsked_ = true;
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->Show_SmallBanner1();
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->HideMediumBannerEvent();
  world().LoadScene(LoadNextScene);
}

}  // namespace game
