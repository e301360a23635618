/*
 * Passes ad requests from scene handlers on to whichever Handler the world holds, looking it up
 * again on each call, so a request made while there is none does nothing.
 */
#include "game/ads/AdCallingFn.h"

#include "game/ads/Handler.h"

namespace game {

void AdCallingFn::Describe(eng::TypeBuilder<AdCallingFn>& t) {
  t.Handler("LoadInterstitial", &AdCallingFn::LoadInterstitial)
      .Handler("SmartBanners", &AdCallingFn::SmartBanners)
      .Handler("ShowInterstitial", &AdCallingFn::ShowInterstitial)
      .Handler("LoadSmallBanners", &AdCallingFn::LoadSmallBanners)
      .Handler("Load_BigBanner", &AdCallingFn::Load_BigBanner)
      .Statics(&AdCallingFn::instance);
}

void AdCallingFn::Awake() {
  instance = this;
  // Keeps the object across scene changes, so the handlers stay reachable for the whole run.
  world().DontDestroyOnLoad(gameObject());
}

void AdCallingFn::Start() {
  LoadInterstitial();
  SmartBanners();
}

void AdCallingFn::LoadInterstitial() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->LoadInterstitialAd();
}

void AdCallingFn::SmartBanners() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->Show_SmallBanner1();
}

// The ad manager does not reload an interstitial after it closes: this delayed request keeps one ready.
void AdCallingFn::ShowInterstitial() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->ShowInterstitialAd();
  // The half second runs from the show request, not from the ad's closing, and the request still
  // passes through the manager's own gate.
  Invoke([this] { LoadInterstitial(); }, 0.5f);
}

void AdCallingFn::LoadSmallBanners() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->Load_SmallBanner1();
}

void AdCallingFn::Load_BigBanner() {
  if (Handler* ads = world().FindObjectOfType<Handler>()) ads->LoadMediumBanner();
}

}  // namespace game
