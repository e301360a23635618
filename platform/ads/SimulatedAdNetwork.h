#pragma once
// A stand-in for a phone's ad network on the desktop and in scripted plays:
// requests are answered after a latency of game time, by the fill plan of
// their ad unit, and every report is fired from the network's own thread.
// Ads are drawn above the game and take the pointer while shown.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/IAds.h"
#include "engine/run/SerialWorker.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/FillPlan.h"

namespace plat {

class SimulatedAdNetwork : public eng::IAds {
 public:
  // `reachable` answers whether the device is online at the time of a request.
  SimulatedAdNetwork(FillPlan plan, uint64_t seed, std::function<bool()> reachable);
  ~SimulatedAdNetwork() override;

  // Puts the ads' canvas into `world`; without it nothing is drawn.
  void Attach(eng::Runtime& world) { screen_.Attach(world); }
  // Main thread, once a frame before the world's step: answers the requests
  // that are due, counts the full-screen ad down, and returns when the reports
  // of all that have been fired, so the frame's drain finds them.
  void Advance(float seconds);

  void Initialize(InitDone done) override;
  std::shared_ptr<eng::InterstitialAd> CreateInterstitial(const std::string& unit) override;
  std::shared_ptr<eng::BannerView> CreateBanner(const std::string& unit, eng::AdSize size,
                                                eng::AdPosition position) override;
  std::shared_ptr<eng::RewardedAd> CreateRewarded(const std::string& unit) override;
  void LoadRewardedInterstitial(const std::string& unit, RewardedInterstitialDone done) override;
  bool SetFill(const std::vector<std::string>& words, std::string& error) override;
  bool CloseShownAd(std::string& error) override;

  // What a request comes to: nothing (filled) or the error it reports.
  using Outcome = std::optional<eng::AdError>;
  // Runs on the main thread when the answer is due; returns the report to fire, if any.
  using Settle = std::function<std::function<void()>(const Outcome&)>;
  void Request(const std::string& unit, Settle settle);
  // Reports wait for the next Advance, so each reaches the game during the
  // frame after its cause, whichever part of a frame caused it.
  void Fire(std::function<void()> report) {
    if (open_) outbox_.push_back(std::move(report));
  }
  // Before the world goes: later calls do nothing and nothing more is reported.
  void Shutdown();
  bool open() const { return open_; }
  AdScreen& screen() { return screen_; }
  const FillPlan& plan() const { return plan_; }
  // Banners whose objects go when their view is let go.
  void Track(std::weak_ptr<const void> view, eng::ObjectRef object) { banners_.push_back({std::move(view), object}); }

  static constexpr int kNoFillCode = 3, kNetworkErrorCode = 2;

 private:
  struct Pending {
    double due;
    long order;
    Outcome outcome;
    Settle settle;
  };
  struct TrackedBanner {
    std::weak_ptr<const void> view;
    eng::ObjectRef object;
  };
  Outcome Decide(const std::string& unit, float& latency);
  void SweepBanners();

  FillPlan plan_;
  std::mt19937_64 random_;
  std::function<bool()> reachable_;
  bool open_ = true;
  double now_ = 0;
  long order_ = 0;
  std::vector<Pending> pending_;
  std::vector<TrackedBanner> banners_;
  std::vector<std::function<void()>> outbox_;
  AdScreen screen_;
  // The network's own thread: every report is fired from here, as a phone's ad
  // library does, never from the game's main thread. Last: stopped first, while
  // what its reports use still lives.
  eng::SerialWorker reports_;
};

}  // namespace plat
