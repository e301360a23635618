/*
 * Answers ad requests in game time and hands their reports to a worker thread. Request decides the
 * outcome at once and queues it with a due time; Advance moves the clock, runs the settle step of
 * what is due on the calling thread, then posts the collected reports and waits for them. Ad
 * objects hold a plain reference to the network and call back into it, so it has to outlive their
 * use.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/ads/SimulatedAds.h"

namespace plat {

namespace {
constexpr float kInitSeconds = 0.3f;
constexpr float kOfflineSeconds = 0.2f;  // an offline request fails about at once
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(FillPlan plan, uint64_t seed, std::function<bool()> reachable)
    : plan_(std::move(plan)), random_(seed), reachable_(std::move(reachable)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() { Shutdown(); }

// The flag drops first, so a Fire from here on adds nothing to the outbox being emptied. Calling
// it again before the destructor does is harmless.
void SimulatedAdNetwork::Shutdown() {
  open_ = false;
  pending_.clear();
  outbox_.clear();
  reports_.WaitIdle();
}

void SimulatedAdNetwork::Advance(float seconds) {
  if (!open_) return;
  now_ += seconds;
  std::vector<Pending> due;
  // Due entries leave pending_ before they are settled, so a settle step that calls Request cannot
  // grow the vector being walked.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  // Asked at 10 s, latencies of 0.5 and 0.2 fall due at 10.5 and 10.2, so a step to 11 settles the
  // second request first. Equal times keep request order.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due)
    if (auto report = p.settle(p.outcome)) Fire(std::move(report));
  // Runs before the outbox is taken, so reports fired during the countdown go out in this same
  // call.
  screen_.Advance(seconds);
  SweepBanners();
  std::vector<std::function<void()>> out = std::move(outbox_);
  outbox_.clear();
  for (auto& report : out) reports_.Post(std::move(report));
  reports_.WaitIdle();
}

SimulatedAdNetwork::Outcome SimulatedAdNetwork::Decide(const std::string& unit, float& latency) {
  if (reachable_ && !reachable_()) {
    latency = kOfflineSeconds;
    return eng::AdError{kNetworkErrorCode, "Network error."};
  }
  const UnitFill& fill = plan_.For(unit);
  latency = fill.latency;
  switch (fill.kind) {
    case UnitFill::Kind::Fill:
      // A rate of 0.25 fills on a draw of 0.1 and not on 0.6. A rate of 1 or more skips the draw
      // and leaves the seeded sequence where it was.
      if (fill.rate >= 1 || std::uniform_real_distribution<float>(0, 1)(random_) < fill.rate) return std::nullopt;
      return eng::AdError{kNoFillCode, "No fill."};
    case UnitFill::Kind::NoFill:
      return eng::AdError{kNoFillCode, "No fill."};
    case UnitFill::Kind::Error:
      return eng::AdError{fill.code, "Error " + std::to_string(fill.code) + "."};
  }
  return std::nullopt;
}

void SimulatedAdNetwork::Request(const std::string& unit, Settle settle) {
  if (!open_) return;
  float latency = 0;
  Outcome outcome = Decide(unit, latency);
  pending_.push_back({now_ + latency, order_++, std::move(outcome), std::move(settle)});
}

void SimulatedAdNetwork::SweepBanners() {
  std::erase_if(banners_, [this](TrackedBanner& b) {
    if (!b.view.expired()) return false;
    screen_.RemoveBanner(b.object);
    return true;
  });
}

// Bypasses Decide, so neither the fill plan nor being offline affects the answer.
void SimulatedAdNetwork::Initialize(InitDone done) {
  pending_.push_back({now_ + kInitSeconds, order_++, std::nullopt, [done](const Outcome&) -> std::function<void()> {
                        return [done] {
                          done({{"MobileAds.SimulatedNetwork", eng::AdapterState::Ready, "Simulated ad network"},
                                {"FallbackNetwork.Adapter", eng::AdapterState::NotReady, "Not set up in this game"}});
                        };
                      }});
}

std::shared_ptr<eng::InterstitialAd> SimulatedAdNetwork::CreateInterstitial(const std::string& unit) {
  return std::make_shared<SimInterstitial>(*this, unit);
}

std::shared_ptr<eng::BannerView> SimulatedAdNetwork::CreateBanner(const std::string& unit, eng::AdSize size,
                                                                  eng::AdPosition position) {
  auto view = std::make_shared<SimBanner>(*this, unit, size, position);
  // Not done in the constructor: weak_from_this is empty until the shared pointer owns the view.
  // Track needs the object this call sets.
  view->PutOnScreen();
  Track(view, view->object());
  return view;
}

std::shared_ptr<eng::RewardedAd> SimulatedAdNetwork::CreateRewarded(const std::string& unit) {
  return std::make_shared<SimRewarded>(*this, unit);
}

void SimulatedAdNetwork::LoadRewardedInterstitial(const std::string& unit, RewardedInterstitialDone done) {
  Request(unit, [this, unit, done](const Outcome& outcome) -> std::function<void()> {
    // The error is copied because the outcome reference lasts only for the settle call, while the
    // report runs later.
    if (outcome) return [done, e = *outcome] { done(nullptr, e); };
    auto ad = std::make_shared<SimRewardedInterstitial>(*this, unit);
    return [done, ad] { done(ad, std::nullopt); };
  });
}

// Affects later requests; those already pending keep the outcome they were given when made.
bool SimulatedAdNetwork::SetFill(const std::vector<std::string>& words, std::string& error) {
  return plan_.Apply(words, error);
}

bool SimulatedAdNetwork::CloseShownAd(std::string& error) {
  if (!screen_.fullScreenShown()) {
    error = "no full-screen ad is on show";
    return false;
  }
  screen_.CloseFullScreen();
  return true;
}

}  // namespace plat
