#pragma once
// The ad objects of the simulated network. Their calls come from the main
// thread; their reports go out through the network's report thread.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/platform/IAds.h"

namespace plat {

class SimulatedAdNetwork;

class SimInterstitial : public eng::InterstitialAd, public std::enable_shared_from_this<SimInterstitial> {
 public:
  SimInterstitial(SimulatedAdNetwork& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
  void LoadAd() override;
  bool IsLoaded() override { return loaded_; }
  void Show() override;
  void Destroy() override { destroyed_ = true; loaded_ = false; }

 private:
  SimulatedAdNetwork& net_;
  std::string unit_;
  bool loaded_ = false, destroyed_ = false;
};

class SimBanner : public eng::BannerView, public std::enable_shared_from_this<SimBanner> {
 public:
  SimBanner(SimulatedAdNetwork& net, std::string unit, eng::AdSize size, eng::AdPosition at);
  void LoadAd() override;
  void Hide() override;
  void Show() override;
  void SetPosition(eng::AdPosition at) override;
  // Its object on the ad canvas, hidden until it is shown and filled.
  void PutOnScreen();
  eng::ObjectRef object() const { return object_; }

 private:
  void Refresh();  // on screen while shown and filled
  void Tapped();
  SimulatedAdNetwork& net_;
  std::string unit_;
  eng::AdSize size_;
  eng::AdPosition position_;
  eng::ObjectRef object_;
  bool shown_ = true, loaded_ = false;
};

class SimRewarded : public eng::RewardedAd, public std::enable_shared_from_this<SimRewarded> {
 public:
  SimRewarded(SimulatedAdNetwork& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
  void LoadAd() override;
  bool IsLoaded() override { return loaded_; }
  void Show() override;

 private:
  SimulatedAdNetwork& net_;
  std::string unit_;
  bool loaded_ = false;
};

class SimRewardedInterstitial : public eng::RewardedInterstitialAd,
                                public std::enable_shared_from_this<SimRewardedInterstitial> {
 public:
  SimRewardedInterstitial(SimulatedAdNetwork& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
  void Show(std::function<void()> earned) override;

 private:
  SimulatedAdNetwork& net_;
  std::string unit_;
  bool used_ = false;  // an ad is shown once
};

}  // namespace plat
