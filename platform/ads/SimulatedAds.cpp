/*
 * Turns the ad objects' calls into network requests and full-screen shows, and their results into
 * listener reports. State changes in the settle step or in the call itself, on the main thread,
 * while listeners run later from the closures passed to the network. Pending requests hold an ad
 * weakly, so one that is let go gets no answer; reports and a shown ad's callbacks hold it
 * strongly until they are done.
 */
#include "platform/ads/SimulatedAds.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace plat {

namespace {

const eng::AdError kAnotherAdShown{1, "Another full-screen ad is on show."};

// Load answers for the objects that report through plain listeners.
template <class Ad>
SimulatedAdNetwork::Settle LoadAnswer(std::weak_ptr<Ad> weak, bool Ad::*loaded) {
  return [weak, loaded](const SimulatedAdNetwork::Outcome& outcome) -> std::function<void()> {
    auto ad = weak.lock();
    if (!ad) return {};
    if (outcome) return [ad, e = *outcome] { ad->OnAdFailedToLoad.Fire(e); };
    (*ad).*loaded = true;
    return [ad] { ad->OnAdLoaded.Fire(); };
  };
}

}  // namespace

void SimInterstitial::LoadAd() {
  if (destroyed_) return;
  std::weak_ptr<SimInterstitial> weak = weak_from_this();
  auto answer = LoadAnswer<SimInterstitial>(weak, &SimInterstitial::loaded_);
  // Destroy may come between the request and its answer. Checking before the shared answer runs
  // keeps it from setting loaded_ again on a destroyed ad.
  net_.Request(unit_, [weak, answer](const SimulatedAdNetwork::Outcome& outcome) -> std::function<void()> {
    auto ad = weak.lock();
    if (!ad || ad->destroyed_) return {};  // a destroyed ad reports nothing
    return answer(outcome);
  });
}

void SimInterstitial::Show() {
  if (!loaded_ || destroyed_ || !net_.open()) return;
  auto self = shared_from_this();
  // No reward callback for this kind. The outer closure is the screen's close callback; it queues
  // the inner one as the report.
  AdScreen::FullScreenAd shown{AdScreen::FullScreenKind::Interstitial, unit_, nullptr,
                               [self] { self->net_.Fire([self] { self->OnAdClosed.Fire(); }); }};
  if (!net_.screen().ShowFullScreen(std::move(shown))) {
    eng::Log::Info("ad network: " + kAnotherAdShown.message + " The interstitial waits.");
    return;
  }
  // Cleared only once the screen has taken the ad: a refused one stays loaded and can be shown
  // later, a shown one needs another LoadAd.
  loaded_ = false;
  net_.Fire([self] { self->OnAdOpening.Fire(); });
}

SimBanner::SimBanner(SimulatedAdNetwork& net, std::string unit, eng::AdSize size, eng::AdPosition at)
    : net_(net), unit_(std::move(unit)), size_(size), position_(at) {}

void SimBanner::PutOnScreen() {
  // The tap handler holds the view weakly. A strong pointer here would let the canvas object keep
  // its own view alive, and SweepBanners would never see it expire.
  object_ = net_.screen().AddBanner(unit_, size_, [weak = weak_from_this()] {
    if (auto view = weak.lock()) view->Tapped();
  });
  if (eng::GameObject* o = object_.get()) net_.screen().PlaceBanner(o, size_, position_);
}

void SimBanner::LoadAd() {
  std::weak_ptr<SimBanner> weak = weak_from_this();
  net_.Request(unit_, [weak](const SimulatedAdNetwork::Outcome& outcome) -> std::function<void()> {
    auto view = weak.lock();
    if (!view) return {};
    // loaded_ is left alone, so a failed reload does not take down a banner that was filled
    // before.
    if (outcome) return [view, e = *outcome] { view->OnAdFailedToLoad.Fire(e); };
    view->loaded_ = true;
    view->Refresh();
    return [view] { view->OnAdLoaded.Fire(); };
  });
}

void SimBanner::Hide() {
  shown_ = false;
  Refresh();
}

void SimBanner::Show() {
  shown_ = true;
  Refresh();
}

void SimBanner::SetPosition(eng::AdPosition at) {
  position_ = at;
  if (eng::GameObject* o = object_.get()) net_.screen().PlaceBanner(o, size_, position_);
}

// Both flags must hold: a banner hidden before its fill arrives stays hidden, and a later Show
// brings it up without a new load. Once the network is shut down the object is not touched.
void SimBanner::Refresh() {
  if (eng::GameObject* o = object_.get(); o && net_.open()) o->SetActive(shown_ && loaded_);
}

// A tap opens the advertiser's page and the player comes back at once.
void SimBanner::Tapped() {
  auto self = shared_from_this();
  eng::Log::Info("ad network: banner " + unit_ + " tapped");
  // One report for both events, so closed follows opening directly.
  net_.Fire([self] {
    self->OnAdOpening.Fire();
    self->OnAdClosed.Fire();
  });
}

void SimRewarded::LoadAd() { net_.Request(unit_, LoadAnswer<SimRewarded>(weak_from_this(), &SimRewarded::loaded_)); }

void SimRewarded::Show() {
  if (!net_.open()) return;
  auto self = shared_from_this();
  // Unlike the interstitial, which returns silently, a rewarded ad reports why it cannot show.
  if (!loaded_) {
    net_.Fire([self] { self->OnAdFailedToShow.Fire({4, "The ad is not loaded."}); });
    return;
  }
  AdScreen::FullScreenAd shown{AdScreen::FullScreenKind::RewardedVideo, unit_,
                               [self] { self->net_.Fire([self] { self->OnUserEarnedReward.Fire(); }); },
                               [self] { self->net_.Fire([self] { self->OnAdClosed.Fire(); }); }};
  if (!net_.screen().ShowFullScreen(std::move(shown))) {
    net_.Fire([self] { self->OnAdFailedToShow.Fire(kAnotherAdShown); });
    return;
  }
  loaded_ = false;
  net_.Fire([self] { self->OnAdOpening.Fire(); });
}

void SimRewardedInterstitial::Show(std::function<void()> earned) {
  if (!net_.open()) return;
  auto self = shared_from_this();
  if (used_) {
    net_.Fire([self] { self->OnAdFailedToPresent.Fire({4, "The ad was shown already."}); });
    return;
  }
  // `earned` may be empty, so it is tested when the report runs.
  AdScreen::FullScreenAd shown{AdScreen::FullScreenKind::RewardedInterstitial, unit_,
                               [self, earned] { self->net_.Fire([earned] { if (earned) earned(); }); },
                               [self] { self->net_.Fire([self] { self->OnAdDidDismiss.Fire(); }); }};
  if (!net_.screen().ShowFullScreen(std::move(shown))) {
    net_.Fire([self] { self->OnAdFailedToPresent.Fire(kAnotherAdShown); });
    return;
  }
  // Set after the screen accepts the ad, so a refused attempt does not use it up.
  used_ = true;
  net_.Fire([self] {
    self->OnAdDidPresent.Fire();
    self->OnPaidEvent.Fire();
  });
}

}  // namespace plat
