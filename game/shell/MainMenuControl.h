#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace eng {
class Text;
}

namespace game {

// The main menu: the animated title, the chosen flag, play and country buttons.
class MainMenuControl : public eng::Behaviour {
 public:
  eng::ObjectRef title;
  eng::ObjectRef SelectedFlag;
  std::vector<eng::SpriteRef> Flags_Sprites;
  eng::Ref<eng::Text> EnteredName;
  eng::ObjectRef LoadingObj;

  void Start() override;
  void PlayButtonClicked();
  void CountryButtonclciked();

  static void Describe(eng::TypeBuilder<MainMenuControl>& t);

 private:
  void ShowChosenFlag();
  void StartTitlePulse();
  eng::Routine delay();
  void OpenOverlay(const char* target);
};

}  // namespace game
