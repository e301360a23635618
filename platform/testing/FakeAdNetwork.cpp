/*
 * Makes the test's ads and hands each one out while keeping a second owner in a list, so a test
 * can reach the very object the game holds and fire its reports. Requests that need an answer keep
 * their callbacks until the test calls for a report or an answer.
 */
#include "platform/testing/FakeAdNetwork.h"

namespace plat {

std::shared_ptr<eng::InterstitialAd> FakeAdNetwork::CreateInterstitial(const std::string& unit) {
  interstitials.push_back(std::make_shared<FakeInterstitial>(unit));
  return interstitials.back();
}

std::shared_ptr<eng::BannerView> FakeAdNetwork::CreateBanner(const std::string& unit, eng::AdSize size,
                                                             eng::AdPosition position) {
  banners.push_back(std::make_shared<FakeBanner>(unit, size, position));
  return banners.back();
}

std::shared_ptr<eng::RewardedAd> FakeAdNetwork::CreateRewarded(const std::string& unit) {
  rewarded.push_back(std::make_shared<FakeRewarded>(unit));
  return rewarded.back();
}

bool FakeAdNetwork::SetFill(const std::vector<std::string>& words, std::string&) {
  fills.push_back(words);
  return true;
}

bool FakeAdNetwork::CloseShownAd(std::string&) {
  ++closes;
  return true;
}

// Does nothing before Initialize has stored a callback, which stays stored, so a second call
// reports again.
void FakeAdNetwork::ReportInitialized(const std::string& className) {
  if (init) init({{className, eng::AdapterState::Ready, "Ready"}});
}

std::shared_ptr<FakeRewardedInterstitial> FakeAdNetwork::AnswerRewardedInterstitial(bool fills) {
  if (rewardedInterstitialRequests.empty()) return nullptr;
  // A copy, because the callback may ask for another ad, and the growing list could then move the
  // stored one while it runs.
  auto done = rewardedInterstitialRequests.back().done;
  if (!fills) {
    done(nullptr, eng::AdError{3, "No fill"});
    return nullptr;
  }
  auto ad = std::make_shared<FakeRewardedInterstitial>();
  done(ad, std::nullopt);
  return ad;
}

}  // namespace plat
