/*
 * The game calls the overrides, which count, store or set a flag and fire no event themselves. The
 * test then calls the Report methods, which fire the events the game listens to, inside that same
 * call. FakeAdNetwork ties the two together: its lists hold the ads the game asked for, in the
 * order of asking, and the callbacks still to be answered.
 */
#pragma once
// The ad network of tests: it records what the game asks for and reports only
// when a test says so, one report at a time, on the test's thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAds.h"

namespace plat {

class FakeInterstitial : public eng::InterstitialAd {
 public:
  explicit FakeInterstitial(std::string unit) : unit(std::move(unit)) {}
  // Loading only counts: the ad becomes ready when the test calls ReportLoaded, so a test can look
  // at the time in between.
  void LoadAd() override { ++loads; }
  bool IsLoaded() override { return loaded; }
  void Show() override { ++shows; }
  // Only noted; the object stays usable for the test, whose network still owns it.
  void Destroy() override { destroyed = true; }
  // The flag is set before the event, so a handler that asks IsLoaded gets true.
  void ReportLoaded() { loaded = true; OnAdLoaded.Fire(); }
  void ReportFailed(std::string message = "No fill") { OnAdFailedToLoad.Fire({3, std::move(message)}); }
  // An opened ad is used up: the flag falls before the event, so a handler sees that a new load is
  // needed. Show alone leaves the flag as it was.
  void ReportOpening() { loaded = false; OnAdOpening.Fire(); }
  void ReportClosed() { OnAdClosed.Fire(); }
  std::string unit;
  bool loaded = false, destroyed = false;
  int loads = 0, shows = 0;
};

class FakeBanner : public eng::BannerView {
 public:
  FakeBanner(std::string unit, eng::AdSize size, eng::AdPosition at) : unit(std::move(unit)), size(size), position(at) {}
  void LoadAd() override { ++loads; }
  void Hide() override { shown = false; }
  void Show() override {
    // Thrown before the flag changes, so `shown` keeps the value it had.
    if (throwOnShow) throw std::runtime_error("the view is gone");
    shown = true;
  }
  void SetPosition(eng::AdPosition at) override { position = at; }
  void ReportLoaded() { OnAdLoaded.Fire(); }
  void ReportFailed(std::string message = "No fill") { OnAdFailedToLoad.Fire({3, std::move(message)}); }
  std::string unit;
  eng::AdSize size;
  eng::AdPosition position;
  bool shown = true;  // a new view shows until it is hidden
  bool throwOnShow = false;
  int loads = 0;
};

class FakeRewarded : public eng::RewardedAd {
 public:
  explicit FakeRewarded(std::string unit) : unit(std::move(unit)) {}
  void LoadAd() override { ++loads; }
  bool IsLoaded() override { return loaded; }
  void Show() override { ++shows; }
  void ReportLoaded() { loaded = true; OnAdLoaded.Fire(); }
  void ReportFailed(std::string message = "No fill") { OnAdFailedToLoad.Fire({3, std::move(message)}); }
  // Clears the flag first, as for the interstitial, so a handler that asks IsLoaded gets false.
  void ReportOpening() { loaded = false; OnAdOpening.Fire(); }
  std::string unit;
  bool loaded = false;
  int loads = 0, shows = 0;
};

class FakeRewardedInterstitial : public eng::RewardedInterstitialAd {
 public:
  // Keeps the callback instead of calling it: the test invokes `earned` itself to grant the
  // reward, or leaves it to play an ad closed early. A second Show replaces the callback of the
  // first.
  void Show(std::function<void()> earned) override {
    ++shows;
    this->earned = std::move(earned);
  }
  std::function<void()> earned;
  int shows = 0;
};

class FakeAdNetwork : public eng::IAds {
 public:
  struct RewardedInterstitialRequest {
    std::string unit;
    RewardedInterstitialDone done;
  };

  void Initialize(InitDone done) override { init = std::move(done); }
  std::shared_ptr<eng::InterstitialAd> CreateInterstitial(const std::string& unit) override;
  std::shared_ptr<eng::BannerView> CreateBanner(const std::string& unit, eng::AdSize size,
                                                eng::AdPosition position) override;
  std::shared_ptr<eng::RewardedAd> CreateRewarded(const std::string& unit) override;
  // The callback waits in the list until AnswerRewardedInterstitial runs it.
  void LoadRewardedInterstitial(const std::string& unit, RewardedInterstitialDone done) override {
    rewardedInterstitialRequests.push_back({unit, std::move(done)});
  }
  bool SetFill(const std::vector<std::string>& words, std::string& error) override;
  bool CloseShownAd(std::string& error) override;

  // The initialisation result with one ready adapter of this class name.
  void ReportInitialized(const std::string& className = "MobileAds.Adapter");
  // Answers the last rewarded-interstitial request; the ad it made, or null on an error.
  std::shared_ptr<FakeRewardedInterstitial> AnswerRewardedInterstitial(bool fills);

  // Empty until Initialize is called, and then the callback of the latest call.
  InitDone init;
  std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
  std::vector<std::shared_ptr<FakeBanner>> banners;
  std::vector<std::shared_ptr<FakeRewarded>> rewarded;
  std::vector<RewardedInterstitialRequest> rewardedInterstitialRequests;
  std::vector<std::vector<std::string>> fills;  // what play scripts asked for
  int closes = 0;
};

}  // namespace plat
