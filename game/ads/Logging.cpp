/*
 * Passes text to the engine log unless AdmobAdsManager::Logs is true.
 */
#include "game/ads/Logging.h"

#include "engine/io/Log.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

void Logging::Log(const std::string& value) {
  if (!AdmobAdsManager::Logs) eng::Log::Info(value);
}

}  // namespace game
