#pragma once
#include <string>

#include "game/ads/AdmobEvents.h"

namespace game {

// Ad steps and level progress as analytics events, echoed on the ad console.
class Admob_LogHelper {
 public:
  // The analytics name of a step; empty for the reward steps and values outside the table.
  static std::string EventName(AdmobEvents member);
  static void LogSender(AdmobEvents member);
  static void LogGAEvent(const std::string& eventName);
  static void MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber);
};

}  // namespace game
