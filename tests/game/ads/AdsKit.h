#pragma once
// The ad manager on the test network: reports are fired by the test, one at a
// time, and handled in the frame after, as on the phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "game/ads/AdmobAdsManager.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeDevice.h"
#include "tests/game/FreshGameTypes.h"

namespace adstest {

using M = game::AdmobAdsManager;
using game::AdsLoadingStatus;

inline game::ADMobID Ids(const std::string& prefix) {
  game::ADMobID id;
  id.AdmobAPPID = prefix + "app";
  id.Intersitial = prefix + "int";
  id.SmallBanner_1_Medium_Ecpm = prefix + "b1m";
  id.Small_banners_1_Low_Ecpm = prefix + "b1l";
  id.SmallBanner_2_Medium_Ecpm = prefix + "b2m";
  id.Small_banners_2_Low_Ecpm = prefix + "b2l";
  id.MediumBanner_Medium_Ecpm = prefix + "mbm";
  id.MediumBanner_Low_Ecpm = prefix + "mbl";
  id.RewardedVideo = prefix + "rv";
  id.RewardedInt = prefix + "ri";
  return id;
}

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::FreshGameTypes();
  }

  // A manager that woke and ran its first frame; `initialised`: the network said it is ready.
  M* Make(bool initialised = true, bool testMode = false, bool quiet = false) {
    eng::GameObject* o = world.CreateDetached("AdmobAdsManager");
    M* m = o->AddComponent<M>();
    m->AndroidAdmob_ID = Ids("p-");
    m->TestAdmob_ID = Ids("t-");
    m->EnableTestModeAds = testMode;
    m->DisableDebugLogs = quiet;
    world.Begin({o});
    Frame();
    if (initialised) {
      net.ReportInitialized();
      Frame();
    }
    return m;
  }
  void Frame() { world.Step(1.f / 60); }

  // The banner views made for a unit, oldest first.
  std::vector<plat::FakeBanner*> Views(const std::string& unit) {
    std::vector<plat::FakeBanner*> out;
    for (auto& b : net.banners)
      if (b->unit == unit) out.push_back(b.get());
    return out;
  }
  plat::FakeBanner* Last(const std::string& unit) {
    auto v = Views(unit);
    return v.empty() ? nullptr : v.back();
  }
  plat::FakeInterstitial* Interstitial() { return net.interstitials.empty() ? nullptr : net.interstitials.back().get(); }
  plat::FakeRewarded* Rewarded() { return net.rewarded.empty() ? nullptr : net.rewarded.back().get(); }
  size_t Count(const std::string& event) const {
    return static_cast<size_t>(std::count(analytics.events.begin(), analytics.events.end(), event));
  }
  static bool Logged(const std::string& text) { return eng::Log::Contains(text); }

  plat::FakeAdNetwork net;
  plat::FakeDevice device;
  plat::FakeAnalytics analytics;
  eng::Engine world{"", "", {.device = &device, .ads = &net, .analytics = &analytics}};
};

}  // namespace adstest
