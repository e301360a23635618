#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/Handler.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIController.h"
#include "game/shell/CharacterSelection.h"
#include "game/shell/CountrySelection.h"
#include "game/shell/Demo.h"
#include "game/shell/Example02.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/LoadingScript.h"
#include "game/shell/MainMenuControl.h"
#include "game/shell/Permissions.h"
#include "game/shell/Splash.h"
#include "game/spa/ASMR.h"
#include "game/spa/CurrentAnimationCompleted.h"
#include "game/spa/HandDrag.h"
#include "game/spa/SpaDrag.h"

namespace game {

void RegisterGameTypes() {
  auto& r = eng::TypeRegistry::Instance();
  r.Register<GameManager>("GameManager");
  r.Register<LoadingScript>("LoadingScript");
  r.Register<Splash>("Splash");
  r.Register<LoadingScene>("LoadingScene");
  r.Register<LoadScene>("LoadScene");
  r.Register<Permissions>("Permissions");
  r.Register<MainMenuControl>("MainMenuControl");
  r.Register<CharacterSelection>("CharacterSelection");
  r.Register<Example02>("Example02");
  r.Register<CountrySelection>("CountrySelection");
  r.Register<Demo>("Demo");
  r.Register<SoundController>("SoundController");
  r.Register<SoundManager>("SoundManager");
  r.Register<UIController>("UIController");
  r.Register<BgSoundController>("BgSoundController");
  r.Register<ButtonClickSound>("ButtonClickSound");
  r.Register<Handler>("Handler");
  r.Register<AdLoadingManager>("AdLoadingManager");
  r.Register<ASMR>("ASMR");
  r.Register<SpaDrag>("SpaDrag");
  r.Register<HandDrag>("HandDrag");
  r.Register<CurrentAnimationCompleted>("CurrentAnimationCompleted");
}

}  // namespace game
