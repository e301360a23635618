#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace game {

// One set of ad unit identifiers, set in the scene editor.
struct ADMobID {
  std::string AdmobAPPID;  // the application's own; never read here
  std::string Intersitial;
  std::string SmallBanner_1_Medium_Ecpm;
  std::string Small_banners_1_Low_Ecpm;
  std::string SmallBanner_2_Medium_Ecpm;
  std::string Small_banners_2_Low_Ecpm;
  std::string MediumBanner_Medium_Ecpm;
  std::string MediumBanner_Low_Ecpm;
  std::string RewardedVideo;
  std::string RewardedInt;
};

}  // namespace game

namespace eng {

// Written in scene files as an object of the record's field names; a field left out stays empty.
template <>
struct FieldCodec<game::ADMobID> : NoRemap<game::ADMobID> {
  static void Read(game::ADMobID& v, const json& j, LoadContext& ctx);
};

}  // namespace eng
