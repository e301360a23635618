#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/run/Behaviour.h"

namespace game {

// Replays a star burst: removes the effects it made before (tagged
// "Effects"), then copies the chosen background and star effect templates
// and tells the new star controller how many stars to show.
class vfxController : public eng::Behaviour {
 public:
  static constexpr const char* kEffectsTag = "Effects";

  std::vector<eng::ObjectRef> starFx01Templates, starFx02Templates, starFx03Templates, starFx04Templates,
      starFx05Templates;
  std::vector<eng::ObjectRef> DesStarFxObjs;  // the copies found for removal
  std::vector<eng::ObjectRef> bgFxTemplates;  // entry 0 stands for none
  int currentStarImage = 0;
  int currentStarFx = 0;
  int currentLevel = 3;
  int currentBgFx = 1;

  void Start() override;

  void ChangedStarImage(int i);
  void ChangedStarFX(int i);
  void ChangedLevel(int i);
  void ChangedBgFx(int i);
  void PlayStarFX();

  static void Describe(eng::TypeBuilder<vfxController>& t);

 private:
  const std::vector<eng::ObjectRef>* StarTemplates() const;
  void Copy(const std::vector<eng::ObjectRef>& templates, int index);
};

}  // namespace game
