#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/run/Behaviour.h"
#include "game/crosspromo/Links.h"

namespace game {

// Gathers the promoted games' pictures and links once per run, for every
// panel of every scene; optionally fetches the backend's two status texts.
class cpManager : public eng::Behaviour {
 public:
  static inline eng::Ref<cpManager> instance;  // the surviving manager
  static constexpr int kShippedLargestSide = 1024;  // a shipped picture is a panel's, never a screen's
  std::vector<Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink;
  std::string getAdsStatus;  // the last ad status body
  std::string bannerAdLink;
  std::string getBannerStatus;  // the last banner status body
  float AdsVersionID = 0;       // getAdsStatus as a number
  float versionID = 0;          // the app's version as a number

  void Awake() override;
  void Start() override;

  eng::Routine GetTexture();
  eng::Routine GetText();
  eng::Routine GetAdsStatus();
  eng::Routine GetBannerStatus();

  // Entry `id`, or null (after a console line) when the list has none.
  Links* Entry(int id);

  static void Describe(eng::TypeBuilder<cpManager>& t);

 private:
  void ReadShippedPictures();
};

}  // namespace game
