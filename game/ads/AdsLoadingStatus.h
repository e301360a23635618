/*
 * Gives all ad slots one shared set of load states.
 */
#pragma once

namespace game {

enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

}  // namespace game
