#pragma once
// What the simulated network puts on screen: banners at their anchors and one
// full-screen ad at a time, on a canvas above the game that takes the pointer
// wherever an ad is shown.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/IAds.h"

namespace eng {
class Runtime;
class Text;
}  // namespace eng

namespace plat {

class AdScreen {
 public:
  enum class FullScreenKind { Interstitial, RewardedVideo, RewardedInterstitial };
  struct FullScreenAd {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string unit;
    std::function<void()> onReward;  // at the end of the countdown (rewarded kinds)
    std::function<void()> onClosed;
  };

  // Builds the canvas (surviving scene loads) in `world`.
  void Attach(eng::Runtime& world);
  // A banner's own object, hidden, named after its ad unit (scripts look for
  // it by that name); null when not attached.
  eng::ObjectRef AddBanner(const std::string& unit, eng::AdSize size, std::function<void()> onTap);
  void PlaceBanner(eng::GameObject* banner, eng::AdSize size, eng::AdPosition at) const;
  void RemoveBanner(eng::ObjectRef banner);

  bool fullScreenShown() const { return shown_; }
  // False when one is on show already: two never stack.
  bool ShowFullScreen(FullScreenAd ad);
  // The close button's work; the reward is due only once its countdown ran out.
  void CloseFullScreen();
  // Counts the full-screen ad down (main thread, once a frame).
  void Advance(float seconds);

  static constexpr float kScreenPoints = 360;  // the width of the phone the ad sizes are in
  static constexpr float kInterstitialSeconds = 3.0f;
  static constexpr float kRewardedSeconds = 5.0f;

 private:
  void ShowCountdown();
  eng::Vec2 InDesign(eng::AdSize size) const;
  eng::Vec2 half_;  // half the game's design size
  eng::Runtime* world_ = nullptr;
  eng::ObjectRef canvas_, banners_, fullScreen_, close_;
  eng::Ref<eng::Text> title_, countdown_;
  bool shown_ = false;
  float remaining_ = 0;
  FullScreenAd ad_;
};

}  // namespace plat
