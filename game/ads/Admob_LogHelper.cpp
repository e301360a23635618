/*
 * Turns ad steps and level progress into event names and sends each to two places: the ad console
 * and, when given, the analytics service. Ad steps go from LogSender through the name table to
 * LogGAEvent, which adds a marker on the console only. Level events take their own path through
 * LevelEvent, which builds the two texts separately. The class keeps no state; the caller passes
 * the analytics object each time.
 */
#include "game/ads/Admob_LogHelper.h"

#include <array>

#include "engine/platform/IAnalytics.h"
#include "game/ads/Logging.h"

namespace game {

namespace {

// Indexed by member value; the reward steps have no name and send nothing.
constexpr std::array<const char*, 94> kNames = {
    "AdmobInitializing",
    "AdmobInitialized",
    "Admob_iAd_LoadRequest_H_Ecpm", "Admob_iAd_LoadRequest_M_Ecpm", "Admob_iAd_LoadRequest_L_Ecpm",
    "Admob_iAd_ShowCall_H_Ecpm", "Admob_iAd_ShowCall_M_Ecpm", "Admob_iAd_ShowCall_L_Ecpm",
    "Admob_iAd_WillDisplay_H_Ecpm", "Admob_iAd_WillDisplay_M_Ecpm", "Admob_iAd_WillDisplay_L_Ecpm",
    "Admob_iAd_Displayed_H_Ecpm", "Admob_iAd_Displayed_M_Ecpm", "Admob_iAd_Displayed_L_Ecpm",
    "Admob_iAd_NoInventery_H_Ecpm", "Admob_iAd_NoInventery_M_Ecpm", "Admob_iAd_NoInventery_L_Ecpm",
    "Admob_iAd_Closed_H_Ecpm", "Admob_iAd_Closed_M_Ecpm", "Admob_iAd_Closed_L_Ecpm",
    "Admob_iAd_Loaded_H_Ecpm", "Admob_iAd_Loaded_M_Ecpm", "Admob_iAd_Loaded_L_Ecpm",
    "Admob_AB_LoadRequest_H_Ecpm", "Admob_AB_LoadRequest_M_Ecpm", "Admob_AB_LoadRequest_L_Ecpm",
    "Admob_AB_ShowCall_H_Ecpm", "Admob_AB_ShowCall_M_Ecpm", "Admob_AB_ShowCall_L_Ecpm",
    "Admob_AB_Loaded_H_Ecpm", "Admob_AB_Loaded_M_Ecpm", "Admob_AB_Loaded_L_Ecpm",
    "Admob_AB_Displayed_H_Ecpm", "Admob_AB_Displayed_M_Ecpm", "Admob_AB_Displayed_L_Ecpm",
    "Admob_AB_NoInventory_H_Ecpm", "Admob_AB_NoInventory_M_Ecpm", "Admob_AB_NoInventory_L_Ecpm",
    "Admob_MB_LoadRequest_H_Ecpm", "Admob_MB_LoadRequest_M_Ecpm", "Admob_MB_LoadRequest_L_Ecpm",
    "Admob_MB_ShowCall_H_Ecpm", "Admob_MB_ShowCall_M_Ecpm", "Admob_MB_ShowCall_L_Ecpm",
    "Admob_MB_Loaded_H_Ecpm", "Admob_MB_Loaded_M_Ecpm", "Admob_MB_Loaded_L_Ecpm",
    "Admob_MB_Displayed_H_Ecpm", "Admob_MB_Displayed_M_Ecpm", "Admob_MB_Displayed_L_Ecpm",
    "Admob_MB_NoInventory_H_Ecpm", "Admob_MB_NoInventory_M_Ecpm", "Admob_MB_NoInventory_L_Ecpm",
    "Admob_rAd_LoadRequest_H_Ecpm", "Admob_rAd_LoadRequest_M_Ecpm", "Admob_rAd_LoadRequest_L_Ecpm",
    "Admob_rAd_ShowCall_H_Ecpm", "Admob_rAd_ShowCall_M_Ecpm", "Admob_rAd_ShowCall_L_Ecpm",
    "Admob_rAd_WillDisplay_H_Ecpm", "Admob_rAd_WillDisplay_M_Ecpm", "Admob_rAd_WillDisplay_L_Ecpm",
    "Admob_rAd_Displayed_H_Ecpm", "Admob_rAd_Displayed_M_Ecpm", "Admob_rAd_Displayed_L_Ecpm",
    "Admob_rAd_NoInventery_H_Ecpm", "Admob_rAd_NoInventery_M_Ecpm", "Admob_rAd_NoInventery_L_Ecpm",
    "Admob_rAd_Closed_H_Ecpm", "Admob_rAd_Closed_M_Ecpm", "Admob_rAd_Closed_L_Ecpm",
    "Admob_rAd_Loaded_H_Ecpm", "Admob_rAd_Loaded_M_Ecpm", "Admob_rAd_Loaded_L_Ecpm",
    nullptr, nullptr, nullptr,
    "Admob_riAd_LoadRequest_H_Ecpm", "Admob_riAd_LoadRequest_M_Ecpm", "Admob_riAd_LoadRequest_L_Ecpm",
    "Admob_riAd_ShowCall_H_Ecpm", "Admob_riAd_ShowCall_M_Ecpm", "Admob_riAd_ShowCall_L_Ecpm",
    "Admob_riAd_NoInventery_H_Ecpm", "Admob_riAd_NoInventery_M_Ecpm", "Admob_riAd_NoInventery_L_Ecpm",
    "Admob_riAd_Displayed_H_Ecpm", "Admob_riAd_Closed_H_Ecpm", nullptr,
    "Admob_riAd_Displayed_M_Ecpm", "Admob_riAd_Closed_M_Ecpm", nullptr,
    "Admob_riAd_Displayed_L_Ecpm", "Admob_riAd_Closed_L_Ecpm",
};

// The marker that sets the ad events apart on the console.
constexpr const char* kEventMarker = "Admob_LogHelper : ";

// A null analytics object is allowed; the event then appears on the console alone.
void RecordEvent(eng::IAnalytics* analytics, const std::string& name) {
  if (analytics) analytics->LogEvent(name);
}

// Only the console text uses consoleWord; the analytics name has a fixed "_Level_". With kind
// "LevelFail_", mode "Easy" and level 7 the console shows LevelFail_Easy_Level_Number_7, while
// analytics gets LevelFail_Easy_Level_7.
void LevelEvent(eng::IAnalytics* analytics, const std::string& kind, const std::string& consoleWord,
                const std::string& GameMode, int LevelNumber) {
  Logging::Log(kind + GameMode + consoleWord + std::to_string(LevelNumber));
  RecordEvent(analytics, kind + GameMode + "_Level_" + std::to_string(LevelNumber));
}

}  // namespace

// The enum value is the table index, so the order of AdmobEvents and of the names must stay in
// step; a name inserted in one alone would shift all later events.
std::string Admob_LogHelper::EventName(AdmobEvents member) {
  int v = static_cast<int>(member);
  // The range is tested before the table is read. Value 2 gives "Admob_iAd_LoadRequest_H_Ecpm", 74
  // lands on a null entry, and 94 is just past the end; the last two give an empty string.
  if (v < 0 || v >= static_cast<int>(kNames.size()) || !kNames[v]) return {};
  return kNames[v];
}

// A step without a name is dropped entirely, with no console line either.
void Admob_LogHelper::LogSender(eng::IAnalytics* analytics, AdmobEvents member) {
  std::string name = EventName(member);
  if (!name.empty()) LogGAEvent(analytics, name);
}

// Also takes names outside the table; the text is sent as given, without a check for empty.
void Admob_LogHelper::LogGAEvent(eng::IAnalytics* analytics, const std::string& eventName) {
  Logging::Log(kEventMarker + eventName);
  RecordEvent(analytics, eventName);
}

// Console and analytics get the same text here: mode "Easy", level 3 gives
// LevelStarted_Easy_Level_3 in both.
void Admob_LogHelper::MissionOrLevelStartedEventLog(eng::IAnalytics* analytics, const std::string& GameMode,
                                                    int LevelNumber) {
  LevelEvent(analytics, "LevelStarted_", "_Level_", GameMode, LevelNumber);
}

// The one level event whose console text differs from its analytics name.
void Admob_LogHelper::MissionOrLevelFailEventLog(eng::IAnalytics* analytics, const std::string& GameMode,
                                                 int LevelNumber) {
  LevelEvent(analytics, "LevelFail_", "_Level_Number_", GameMode, LevelNumber);
}

// As for a start, both texts match, for example LevelComplete_Easy_Level_3.
void Admob_LogHelper::MissionOrLevelCompletedEventLog(eng::IAnalytics* analytics, const std::string& GameMode,
                                                      int LevelNumber) {
  LevelEvent(analytics, "LevelComplete_", "_Level_", GameMode, LevelNumber);
}

}  // namespace game
