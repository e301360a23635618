#pragma once
// The ad network as the game sees it: initialisation with per-adapter states,
// interstitial, banner view, rewarded and rewarded-interstitial objects and
// their reports. Calls come from the main thread; reports are fired from the
// network's own thread, so a listener only hands its work to the main-thread
// queue.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A report of an ad object: listeners are added on the main thread and fired
// from the network's thread, so the list is guarded.
template <class... A>
class AdReport {
 public:
  void operator+=(std::function<void(A...)> fn) {
    std::lock_guard lock(mutex_);
    listeners_.push_back(std::move(fn));
  }
  void Fire(A... args) {
    std::vector<std::function<void(A...)>> now;
    {
      std::lock_guard lock(mutex_);
      now = listeners_;
    }
    for (auto& fn : now) fn(args...);
  }
  size_t count() {
    std::lock_guard lock(mutex_);
    return listeners_.size();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void(A...)>> listeners_;
};

struct AdError {
  int code = 0;
  std::string message;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
inline const std::vector<std::pair<const char*, AdPosition>>& EnumNames(AdPosition) {
  static const std::vector<std::pair<const char*, AdPosition>> names = {
      {"Top", AdPosition::Top},           {"Bottom", AdPosition::Bottom},
      {"TopLeft", AdPosition::TopLeft},   {"TopRight", AdPosition::TopRight},
      {"BottomLeft", AdPosition::BottomLeft}, {"BottomRight", AdPosition::BottomRight},
      {"Center", AdPosition::Center}};
  return names;
}

// In the network's density-independent pixels.
struct AdSize {
  int width = 0, height = 0;
  bool operator==(const AdSize&) const = default;
};
inline constexpr AdSize kBannerSize{320, 50};
inline constexpr AdSize kMediumRectangleSize{300, 250};

enum class AdapterState { NotReady, Ready };
struct AdapterStatus {
  std::string className;
  AdapterState state = AdapterState::NotReady;
  std::string description;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  AdReport<> OnAdLoaded;
  AdReport<AdError> OnAdFailedToLoad;
  AdReport<> OnAdOpening;
  AdReport<> OnAdClosed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void SetPosition(AdPosition position) = 0;
  AdReport<> OnAdLoaded;
  AdReport<AdError> OnAdFailedToLoad;
  AdReport<> OnAdOpening;  // the player tapped it
  AdReport<> OnAdClosed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  AdReport<> OnAdLoaded;
  AdReport<AdError> OnAdFailedToLoad;
  AdReport<AdError> OnAdFailedToShow;
  AdReport<> OnAdOpening;
  AdReport<> OnAdClosed;
  AdReport<> OnUserEarnedReward;
};

class RewardedInterstitialAd {
 public:
  virtual ~RewardedInterstitialAd() = default;
  // `earned` runs on the network's thread when the reward moment is reached.
  virtual void Show(std::function<void()> earned) = 0;
  AdReport<AdError> OnAdFailedToPresent;
  AdReport<> OnAdDidPresent;
  AdReport<> OnAdDidDismiss;
  AdReport<> OnPaidEvent;
};

class IAds {
 public:
  using InitDone = std::function<void(const std::vector<AdapterStatus>&)>;
  // Either the loaded ad or the error.
  using RewardedInterstitialDone = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

  virtual ~IAds() = default;
  virtual void Initialize(InitDone done) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unit) = 0;
  virtual void LoadRewardedInterstitial(const std::string& unit, RewardedInterstitialDone done) = 0;

  // Play scripts: how a unit (or "*", every unit) fills from now on, e.g. "fill",
  // "no-fill", "error 2", with an optional latency in seconds; false with `error`.
  virtual bool SetFill(const std::vector<std::string>& words, std::string& error) = 0;
  // Play scripts: closes the full-screen ad on show as its close button would.
  virtual bool CloseShownAd(std::string& error) = 0;
};

}  // namespace eng
