/*
 * Binds the game's behaviour classes to string names in the engine's shared TypeRegistry. Control
 * runs straight through one function, which fetches the registry once and then makes one Register
 * call per class, with no branches and no state of its own. Each call gives the class as a
 * template argument and its name as a string; a few add a base class as a second template
 * argument. The include list is long because each class named in a call has to be declared first.
 */
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdCallingFn.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/BigBannerCallingScript.h"
#include "game/ads/LoadingAds.h"
#include "game/ads/ShowMy_InterstitialAd.h"
#include "game/ads/Showads.h"
#include "game/ads/Handler.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/audio/UIController.h"
#include "game/crosspromo/LoadCp.h"
#include "game/crosspromo/cpManager.h"
#include "game/dressup/DressupManager.h"
#include "game/dressup/HeaderSelection.h"
#include "game/dressup/Load_Buttonz.h"
#include "game/dressup/Load_Iconz.h"
#include "game/dressup/ScoreScript.h"
#include "game/dressup/Step1_Controller.h"
#include "game/dressup/Step2_Controller.h"
#include "game/dressup/Step3_Controller.h"
#include "game/dressup/Step4_Controller.h"
#include "game/dressup/Step_Controller.h"
#include "game/effects/BlinkEffectSprite.h"
#include "game/effects/CatMove.h"
#include "game/effects/RadomlyGenerateSprites.h"
#include "game/effects/RotateFlareHolder.h"
#include "game/effects/starFxController.h"
#include "game/effects/EffectChoice.h"
#include "game/effects/vfxController.h"
#include "game/photo/AlbumCounter.h"
#include "game/photo/AlbumImages.h"
#include "game/photo/AlbumStrip.h"
#include "game/photo/AlbumThumbnail.h"
#include "game/photo/ImageSavedPopup_Dressup.h"
#include "game/photo/SavePopup.h"
#include "game/photo/SaveResultText.h"
#include "game/photo/TakeScreenshot.h"
#include "game/photo/TakeScreenshot_Dressup.h"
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
#include "game/spa/SoapHoldPrompt.h"
#include "game/spa/SpaDrag.h"

namespace game {

// A new behaviour needs two edits here: its header among the includes and its own Register line.
// Forgetting the line still compiles, because nothing else in this function refers to the class,
// so the gap appears only when something asks the registry for that name.
void RegisterGameTypes() {
  auto& r = eng::TypeRegistry::Instance();
  r.Register<GameManager>("GameManager");
  r.Register<LoadingScript>("LoadingScript");
  r.Register<Splash>("Splash");
  r.Register<LoadingScene>("LoadingScene");
  // LoadScene has no header of its own name in the list above, and neither do BgSoundController
  // and ScreenshotBase; their declarations arrive through other headers, so removing an include
  // that looks unrelated can break these lines.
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
  // AdmobAdsManager derives from Handler, and AdCallingFn looks the manager up as a Handler, never
  // by its concrete class. The second template argument tells the registry about that base, so
  // keep it in step with the class declaration.
  r.Register<AdmobAdsManager, Handler>("AdmobAdsManager");
  r.Register<AdLoadingManager>("AdLoadingManager");
  r.Register<cpManager>("cpManager");
  r.Register<LoadCp>("LoadCp");
  r.Register<BlinkEffectSprite>("BlinkEffectSprite");
  // The string is independent of the C++ identifier: renaming the class leaves the registered name
  // as it was, and correcting the spelling in the string changes the name that lookups must use.
  r.Register<RadomlyGenerateSprites>("RadomlyGenerateSprites");
  r.Register<CatMove>("CatMove");
  r.Register<RotateFlareHolder>("RotateFlareHolder");
  r.Register<starFxController>("starFxController");
  r.Register<vfxController>("vfxController");
  r.Register<EffectChoice>("EffectChoice");
  r.Register<AdCallingFn>("AdCallingFn");
  r.Register<LoadingAds>("LoadingAds");
  r.Register<Showads>("Showads");
  r.Register<ShowMy_InterstitialAd>("ShowMy_InterstitialAd");
  r.Register<BigBannerCallingScript>("BigBannerCallingScript");
  r.Register<ASMR>("ASMR");
  r.Register<SpaDrag>("SpaDrag");
  r.Register<HandDrag>("HandDrag");
  r.Register<SoapHoldPrompt>("SoapHoldPrompt");
  r.Register<CurrentAnimationCompleted>("CurrentAnimationCompleted");
  r.Register<DressupManager>("DressupManager");
  r.Register<Step1_Controller>("Step1_Controller");
  r.Register<Step2_Controller>("Step2_Controller");
  r.Register<Step3_Controller>("Step3_Controller");
  r.Register<Step4_Controller>("Step4_Controller");
  r.Register<Step_Controller>("Step_Controller");
  r.Register<Load_Buttonz>("Load_Buttonz");
  r.Register<Load_Iconz>("Load_Iconz");
  r.Register<HeaderSelection>("HeaderSelection");
  r.Register<ScoreScript>("ScoreScript");
  r.Register<ScreenshotBase>("ScreenshotBase");
  // Both screenshot behaviours name ScreenshotBase as their base, and the base is also registered
  // in its own right just before them.
  r.Register<TakeScreenshot, ScreenshotBase>("TakeScreenshot");
  r.Register<TakeScreenshot_Dressup, ScreenshotBase>("TakeScreenshot_Dressup");
  r.Register<ImageSavedPopup_Dressup>("ImageSavedPopup_Dressup");
  r.Register<SavePopup>("SavePopup");
  r.Register<SaveResultText>("SaveResultText");
  r.Register<AlbumImages>("AlbumImages");
  r.Register<AlbumCounter>("AlbumCounter");
  r.Register<AlbumStrip>("AlbumStrip");
  r.Register<AlbumThumbnail>("AlbumThumbnail");
}

}  // namespace game
