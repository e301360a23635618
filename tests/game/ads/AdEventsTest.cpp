// The ad steps' analytics names, the gated ad console and the level events.
#include "game/ads/Admob_LogHelper.h"
#include "game/ads/Logging.h"
#include "tests/game/ads/AdsKit.h"

namespace adstest {
namespace {

using game::Admob_LogHelper;
using game::AdmobEvents;

// The name every member must carry, built from the rule the names follow.
std::string Expected(int v) {
  // The two start-up members carry no tier, so they are answered before the groups are searched.
  if (v == 0) return "AdmobInitializing";
  if (v == 1) return "AdmobInitialized";
  const char* tiers[] = {"H", "M", "L"};
  struct Group {
    // Value of the high tier; medium and low follow at +1 and +2. Value 12 falls in the group
    // starting at 11 with offset 1, giving "Admob_iAd_Displayed_M_Ecpm".
    int first;
    const char* format;
    const char* step;
  };
  // The groups cover 2 to 85 without a gap. "NoInventery" and "NoInventory" are both expected
  // spellings, depending on the format, so making them uniform here would break the comparison.
  const Group groups[] = {
      {2, "iAd", "LoadRequest"},   {5, "iAd", "ShowCall"},     {8, "iAd", "WillDisplay"},  {11, "iAd", "Displayed"},
      {14, "iAd", "NoInventery"},  {17, "iAd", "Closed"},      {20, "iAd", "Loaded"},      {23, "AB", "LoadRequest"},
      {26, "AB", "ShowCall"},      {29, "AB", "Loaded"},       {32, "AB", "Displayed"},    {35, "AB", "NoInventory"},
      {38, "MB", "LoadRequest"},   {41, "MB", "ShowCall"},     {44, "MB", "Loaded"},       {47, "MB", "Displayed"},
      {50, "MB", "NoInventory"},   {53, "rAd", "LoadRequest"}, {56, "rAd", "ShowCall"},    {59, "rAd", "WillDisplay"},
      {62, "rAd", "Displayed"},    {65, "rAd", "NoInventery"}, {68, "rAd", "Closed"},      {71, "rAd", "Loaded"},
      {74, nullptr, nullptr},      {77, "riAd", "LoadRequest"}, {80, "riAd", "ShowCall"}, {83, "riAd", "NoInventery"},
  };
  // A null format marks the reward members 74 to 76, whose name is empty.
  for (const Group& g : groups)
    if (v >= g.first && v < g.first + 3)
      return g.format ? std::string("Admob_") + g.format + "_" + g.step + "_" + tiers[v - g.first] + "_Ecpm" : "";
  // The last rows interleave: displayed, closed, reward for each tier in turn.
  const char* steps[] = {"Displayed", "Closed", nullptr};
  // Valid for 86 to 94. Value 90 gives step 1 and tier 1, "Admob_riAd_Closed_M_Ecpm"; 91 gives
  // step 2, a reward, and so an empty name. Value 95 would give tier 3, past the end of the tiers.
  int step = (v - 86) % 3, tier = (v - 86) / 3;
  return steps[step] ? std::string("Admob_riAd_") + steps[step] + "_" + tiers[tier] + "_Ecpm" : "";
}

TEST(AdmobEventsTable, EveryMemberHasTheNameItsValueCalls) {
  for (int v = 0; v <= 94; ++v) EXPECT_EQ(Admob_LogHelper::EventName(AdmobEvents(v)), Expected(v)) << v;
  // One past each end is compared with a literal, because Expected has no answer outside 0 to 94.
  EXPECT_EQ(Admob_LogHelper::EventName(AdmobEvents(95)), "");
  EXPECT_EQ(Admob_LogHelper::EventName(AdmobEvents(-1)), "");
}

// Pins members to integers, so inserting or reordering one shows up even if the name table moves
// along with it. The last block runs tier by tier: the high reward is 88, and the medium display
// follows at 89.
TEST(AdmobEventsTable, MembersKeepTheirSpellingsAndInterleavedValues) {
  const std::pair<AdmobEvents, int> members[] = {
      {AdmobEvents::LoadIntersitiatial_Low_Ecpm, 4},
      {AdmobEvents::ShowIntersititial_Low_Ecpm, 7},
      {AdmobEvents::Interstilial_Displayed_Medium_Ecpm, 12},
      {AdmobEvents::Interstital_Displayed_Low_Ecpm, 13},
      {AdmobEvents::Interstilial_NoInventory_Medium_Ecpm, 15},
      {AdmobEvents::SmallBannner_Loaded_MediumEcpm, 30},
      {AdmobEvents::RewardedAdReward_H_ECPM, 74},
      {AdmobEvents::RewardedInterstitialAdDisplayed_M_ECPM, 89},
      {AdmobEvents::RewardedInterstitialAdClosed_L_ECPM, 93},
      {AdmobEvents::RewardedInterstitialAdReward_H_ECPM, 88},
      {AdmobEvents::RewardedInterstitialAdReward_L_ECPM, 94},
  };
  for (auto& [member, value] : members) EXPECT_EQ(static_cast<int>(member), value);
}

TEST_F(AdsTest, EventsAreRecordedWhateverTheLogsGateButLinesOnlyWhileItIsOff) {
  for (bool logs : {true, false}) {
    // Both records are emptied on each pass, so the second pass cannot match what the first one
    // left.
    eng::Log::Clear();
    analytics.events.clear();
    // True silences the console, hence the negated expectations below; the analytics event is
    // expected in both passes.
    M::Logs = logs;
    Admob_LogHelper::LogSender(&analytics, AdmobEvents::Interstitial_Loaded_High_Ecpm);
    game::Logging::Log("a line");
    EXPECT_EQ(analytics.events, std::vector<std::string>{"Admob_iAd_Loaded_H_Ecpm"});
    EXPECT_EQ(Logged("Admob_iAd_Loaded_H_Ecpm"), !logs);
    EXPECT_EQ(Logged("a line"), !logs);
  }
}

TEST_F(AdsTest, RewardMembersRecordAndWriteNothing) {
  // With the console gate open, the empty log shows that these members write nothing themselves,
  // rather than being silenced.
  M::Logs = false;
  for (auto member : {AdmobEvents::RewardedAdReward_H_ECPM, AdmobEvents::RewardedInterstitialAdReward_H_ECPM,
                      AdmobEvents::RewardedInterstitialAdReward_L_ECPM})
    Admob_LogHelper::LogSender(&analytics, member);
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(eng::Log::Lines().empty());
}

// The mode goes into the name as given, so "Dress Up" keeps its space in "LevelComplete_Dress
// Up_Level_12".
TEST_F(AdsTest, LevelEventsUseTheModeTextUnchanged) {
  M::Logs = false;
  Admob_LogHelper::MissionOrLevelStartedEventLog(&analytics, "Spa", 3);
  Admob_LogHelper::MissionOrLevelFailEventLog(&analytics, "Spa", 3);
  Admob_LogHelper::MissionOrLevelCompletedEventLog(&analytics, "Dress Up", 12);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"LevelStarted_Spa_Level_3", "LevelFail_Spa_Level_3",
                                                        "LevelComplete_Dress Up_Level_12"}));
  EXPECT_TRUE(Logged("LevelFail_Spa_Level_Number_3")) << "the console line words it so";
}

TEST_F(AdsTest, TheManagersQuietFlagComesFromTheScene) {
  Make(true, false, /*quiet=*/true);
  // Make copies the quiet argument to DisableDebugLogs before the manager wakes, and waking
  // carries it into this static flag. Small banner 1 is requested during the same start-up, so its
  // missing console line shows the flag was already in force.
  EXPECT_TRUE(M::Logs);
  EXPECT_FALSE(Logged("Small Banner 1 : Medium Ecpm Requested"));
}

}  // namespace
}  // namespace adstest
