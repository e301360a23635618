#pragma once
#include <string>

#include "game/ads/AdmobEvents.h"

namespace eng {
class IAnalytics;
}

namespace game {

// Ad steps and level progress as analytics events (to `analytics`, when there
// is one), echoed on the ad console.
class Admob_LogHelper {
 public:
  // The analytics name of a step; empty for the reward steps and values outside the table.
  static std::string EventName(AdmobEvents member);
  static void LogSender(eng::IAnalytics* analytics, AdmobEvents member);
  static void LogGAEvent(eng::IAnalytics* analytics, const std::string& eventName);
  static void MissionOrLevelStartedEventLog(eng::IAnalytics* analytics, const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(eng::IAnalytics* analytics, const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(eng::IAnalytics* analytics, const std::string& GameMode, int LevelNumber);
};

}  // namespace game
