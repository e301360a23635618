#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/run/Behaviour.h"

namespace game {

// The country screen: a list of flag buttons, the chosen flag, the name
// panel, and saving the profile.
class CountrySelection : public eng::Behaviour {
 public:
  std::vector<eng::ObjectRef> Flags;
  std::vector<eng::SpriteRef> Flags_Sprites;
  eng::ObjectRef SelectedFlag;
  eng::ObjectRef ScrollView_Flag;
  eng::ObjectRef NameInputObjects;
  std::vector<eng::ObjectRef> Texts;
  eng::ObjectRef NameText;
  eng::ObjectRef LaodingObj;
  std::string NameString;

  void Start() override;
  void CountrySelection_ButtonClicked(int i);
  void Country_ButtonClicked();
  void Name_ButtonClicked();
  void SaveButtonClicked();

  static void Describe(eng::TypeBuilder<CountrySelection>& t);

 private:
  void Load_FlagSprites();
  void AddButtons_functionName();
  void ShowBigBannerAd();
  void ShowText(size_t i, bool on);
};

}  // namespace game
