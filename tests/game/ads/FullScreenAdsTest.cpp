// The interstitial, the rewarded video and the rewarded interstitial: one
// high-eCPM unit each, what a failure does to each, and when rewards come.
#include "game/ads/Handler.h"
#include "tests/game/ads/AdsKit.h"

namespace adstest {
namespace {

TEST_F(AdsTest, InterstitialLoadsShowsAndIsRemadeOnClose) {
  M* m = Make();
  m->LoadInterstitialAd();
  // Kept because Interstitial() returns the newest object, which is a different one once the close
  // has made a replacement.
  plat::FakeInterstitial* first = Interstitial();
  EXPECT_EQ(first->loads, 1);
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::Loading);
  // The request puts an entry on the hook and the loaded report takes it off again.
  EXPECT_EQ(M::Int_Secondary.size(), 1u);
  first->ReportLoaded();
  Frame();
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::Loaded);
  EXPECT_EQ(M::Int_Secondary.size(), 0u);
  EXPECT_TRUE(m->IsInterstitialAdReady());
  m->ShowInterstitialAd();
  EXPECT_EQ(first->shows, 1);
  first->ReportOpening();
  Frame();
  // Opening, not closing, puts the status back to NotLoaded.
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::NotLoaded);
  first->ReportClosed();
  Frame();
  EXPECT_TRUE(first->destroyed);
  ASSERT_EQ(net.interstitials.size(), 2u);
  EXPECT_EQ(Interstitial()->loads, 0) << "the close does not request the next one";
  EXPECT_EQ(Count("Admob_iAd_WillDisplay_H_Ecpm"), 1u);
  EXPECT_EQ(Count("Admob_iAd_Displayed_H_Ecpm"), 1u);
  EXPECT_EQ(Count("Admob_iAd_Closed_H_Ecpm"), 1u);
  // A second request on the new object registers its reports once.
  m->LoadInterstitialAd();
  Interstitial()->ReportLoaded();
  Frame();
  // One event for each of the two objects; reports registered twice on the second would make it 3.
  EXPECT_EQ(Count("Admob_iAd_Loaded_H_Ecpm"), 2u);
}

TEST_F(AdsTest, OneFailureEndsInterstitialsAndRewardedVideosForTheRun) {
  M* m = Make();
  m->LoadInterstitialAd();
  Interstitial()->ReportFailed();
  Rewarded()->ReportFailed();
  Frame();
  EXPECT_EQ(M::iAdStatus, AdsLoadingStatus::NoInventory);
  EXPECT_TRUE(M::SecondaryAds);
  EXPECT_FALSE(M::Interstitial_HighEcpm);
  EXPECT_TRUE(M::SecondaryRewarded);
  EXPECT_EQ(Count("Admob_iAd_NoInventery_H_Ecpm"), 1u);
  EXPECT_EQ(Count("Admob_rAd_NoInventery_H_Ecpm"), 1u);
  // Later requests and shows find the high tier off.
  M::iAdStatus = M::rAdStatus = AdsLoadingStatus::NotLoaded;
  // The statuses were put back to NotLoaded above, so an earlier NoInventory cannot be what stops
  // these requests. The load counts stay at 1: one from this test's first request, one from
  // start-up.
  m->LoadInterstitialAd();
  m->LoadRewardedVideo();
  EXPECT_EQ(Interstitial()->loads, 1);
  EXPECT_EQ(Rewarded()->loads, 1);
  // Marked loaded by hand, so that a missing ad cannot be the reason the shows do nothing.
  Interstitial()->loaded = Rewarded()->loaded = true;
  m->ShowInterstitialAd();
  m->ShowRewardedVideo([] {});
  EXPECT_EQ(Interstitial()->shows, 0);
  EXPECT_EQ(Rewarded()->shows, 0);
}

TEST_F(AdsTest, RewardedVideoGrantsOnTheEarnedReportAndReloadsOnClose) {
  M* m = Make();
  int rewards = 0;
  Rewarded()->ReportLoaded();
  Frame();
  m->ShowRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(Rewarded()->shows, 1);
  Rewarded()->ReportOpening();
  Frame();
  EXPECT_EQ(rewards, 0) << "opening is no reward";
  // Held because the close below makes Rewarded() return the replacement object.
  plat::FakeRewarded* shown = Rewarded();
  shown->OnUserEarnedReward.Fire();
  EXPECT_EQ(rewards, 0) << "the report is handled in the next frame";
  Frame();
  EXPECT_EQ(rewards, 1);
  shown->OnAdClosed.Fire();
  Frame();
  ASSERT_EQ(net.rewarded.size(), 2u);
  EXPECT_EQ(Rewarded()->loads, 1) << "a fresh object is requested at once";
  // The close does not grant a second time.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Count("Admob_rAd_Closed_H_Ecpm"), 1u);
}

TEST_F(AdsTest, RewardedInterstitialGrantsOnDismissalAndWaitsForTheNextRequestAfterAFailure) {
  M* m = Make();
  // Answers the request made during start-up, so the failure arrives without a load call in this
  // test.
  net.AnswerRewardedInterstitial(false);
  EXPECT_TRUE(Logged("Failed to load the ad. (reason: No fill)")) << "written as the report arrives";
  Frame();
  // The console line is written at once, while the status and the event wait for the frame.
  EXPECT_EQ(M::riAdStatus, AdsLoadingStatus::NoInventory);
  EXPECT_EQ(Count("Admob_riAd_NoInventery_H_Ecpm"), 1u);
  EXPECT_EQ(net.rewardedInterstitialRequests.size(), 1u) << "nothing retried";
  m->LoadRewardedInterstitial();
  ASSERT_EQ(net.rewardedInterstitialRequests.size(), 2u);
  auto ad = net.AnswerRewardedInterstitial(true);
  Frame();
  EXPECT_TRUE(m->IsRewardedInterstitialAdReady());
  // Readiness and status differ here: the ad can be shown although the status still says Loading.
  EXPECT_EQ(M::riAdStatus, AdsLoadingStatus::Loading) << "until the ad is presented";
  int rewards = 0;
  m->ShowRewardedInterstitialAd([&] { ++rewards; });
  EXPECT_EQ(ad->shows, 1);
  ad->OnAdDidPresent.Fire();
  Frame();
  EXPECT_EQ(M::riAdStatus, AdsLoadingStatus::NotLoaded);
  // Closed at once: the reward comes all the same.
  ad->OnAdDidDismiss.Fire();
  Frame();
  // No earned report was fired; dismissal alone runs the callback.
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(m->IsRewardedInterstitialAdReady());
  // The three are the start-up request, the call after the failure and the one the dismissal
  // makes.
  EXPECT_EQ(net.rewardedInterstitialRequests.size(), 3u) << "the next one is requested at once";
  size_t events = analytics.events.size();
  ad->OnPaidEvent.Fire();
  Frame();
  EXPECT_EQ(analytics.events.size(), events) << "the paid step sends no event";
}

TEST_F(AdsTest, TheRewardCallbackIsReplacedAtEveryShowRequestEvenWithNothingToShow) {
  M* m = Make();
  int first = 0, second = 0;
  // No ad has been loaded, so neither call can show one, but each still stores its callback over
  // the one before.
  m->ShowRewardedInterstitialAd([&] { ++first; });
  m->ShowRewardedInterstitialAd([&] { ++second; });
  Rewarded()->ReportLoaded();
  Frame();
  // Both rewarded formats share one stored callback: the video's report runs the one handed to the
  // rewarded interstitial's show call, although the video itself was not shown.
  Rewarded()->OnUserEarnedReward.Fire();
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, ShowRewardedAdsBothAlternatesWhetherOrNotAnAdWasShown) {
  M* m = Make();
  analytics.events.clear();
  // No rewarded ad has loaded, so the ShowCall events record the attempts. The turn passes on
  // after each attempt, starting with the video.
  for (int i = 0; i < 4; ++i) m->ShowRewardedAdsBoth([] {});
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"Admob_rAd_ShowCall_H_Ecpm", "Admob_riAd_ShowCall_H_Ecpm",
                                      "Admob_rAd_ShowCall_H_Ecpm", "Admob_riAd_ShowCall_H_Ecpm"}));
  m->a = 2;
  m->ShowRewardedAdsBoth([] {});
  EXPECT_EQ(analytics.events.size(), 4u) << "any other value does nothing";
}

TEST_F(AdsTest, GiveRewardIsAConsoleLine) {
  M* m = Make();
  m->ShowRewardVideo();
  // The first show call above found nothing loaded; the second one comes after this report.
  Rewarded()->ReportLoaded();
  Frame();
  m->a = 0;
  m->ShowRewardVideo();
  // ShowRewardVideo takes no callback, so the console line is what the test can observe of the
  // reward.
  Rewarded()->OnUserEarnedReward.Fire();
  Frame();
  EXPECT_TRUE(Logged("RewardGiven"));
}

}  // namespace
}  // namespace adstest
