/*
 * Reads an ad identifier set from a JSON object by matching each key against a table of member
 * pointers. Unknown keys and bad values throw FieldError, and the target is replaced only once the
 * whole object has been read.
 */
#include "game/ads/ADMobID.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace eng {

void FieldCodec<game::ADMobID>::Read(game::ADMobID& v, const json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected an object of ad unit identifiers");
  using game::ADMobID;
  static const std::vector<std::pair<const char*, std::string ADMobID::*>> fields = {
      {"AdmobAPPID", &ADMobID::AdmobAPPID},
      {"Intersitial", &ADMobID::Intersitial},
      {"SmallBanner_1_Medium_Ecpm", &ADMobID::SmallBanner_1_Medium_Ecpm},
      {"Small_banners_1_Low_Ecpm", &ADMobID::Small_banners_1_Low_Ecpm},
      {"SmallBanner_2_Medium_Ecpm", &ADMobID::SmallBanner_2_Medium_Ecpm},
      {"Small_banners_2_Low_Ecpm", &ADMobID::Small_banners_2_Low_Ecpm},
      {"MediumBanner_Medium_Ecpm", &ADMobID::MediumBanner_Medium_Ecpm},
      {"MediumBanner_Low_Ecpm", &ADMobID::MediumBanner_Low_Ecpm},
      {"RewardedVideo", &ADMobID::RewardedVideo},
      {"RewardedInt", &ADMobID::RewardedInt}};
  // Reading into a temporary leaves v untouched if a later key throws. It also means a key left
  // out ends up empty, even if v held a value before.
  game::ADMobID read;
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (auto& [name, member] : fields)
      if (it.key() == name) {
        try {
          FieldCodec<std::string>::Read(read.*member, it.value(), ctx);
        } catch (const FieldError& e) {
          // Puts the key in front of the codec's message, so the error says which identifier was
          // wrong.
          throw FieldError(it.key() + ": " + e.what());
        }
        known = true;
      }
    if (!known) throw FieldError("unknown identifier \"" + it.key() + "\"");
  }
  v = std::move(read);
}

}  // namespace eng
