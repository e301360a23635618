/*
 * Swaps the two banners on enable and back on disable. The Handler is looked up again for each
 * call, and a call is skipped when none is found.
 */
#include "game/ads/BigBannerCallingScript.h"

#include "game/ads/Handler.h"

namespace game {

void BigBannerCallingScript::OnEnable() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->Hide_SmallBanner1Event();
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->ShowMediumBanner(eng::AdPosition::Top);
}

void BigBannerCallingScript::OnDisable() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->Show_SmallBanner1();
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->HideMediumBannerEvent();
}

}  // namespace game
