// The shipped scenes wired together: the first start goes splash, country
// screen, main menu, with one sound controller and one ad-loading manager.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdLoadingManager.h"
#include "game/audio/SoundController.h"
#include "game/shell/CountrySelection.h"
#include "game/shell/MainMenuControl.h"
#include "tests/game/ShippedSceneTest.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

class ShellShippedScenesTest : public test::ShippedSceneTest {
 protected:
  using ShippedSceneTest::ShippedSceneTest;
  // Frames until the scene is `name`, at most `limit` seconds; the seconds it took.
  float RunUntilScene(const std::string& name, float limit) {
    float start = world.time().time;
    while (world.sceneName() != name && world.time().time - start < limit) world.Step(1.f / 60);
    return world.time().time - start;
  }
};

TEST_F(ShellShippedScenesTest, FirstStartGoesThroughTheCountryScreenAndLaterStartsSkipIt) {
  ASSERT_TRUE(world.LoadSceneNow("01_Splash")) << Errors();
  RunUntilScene("03_CountrySelection", 20);
  ASSERT_EQ(world.sceneName(), "03_CountrySelection") << Errors();
  game::SoundController* sounds = game::SoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  ASSERT_NE(game::AdLoadingManager::instance, nullptr);
  game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
  world.Step(1.f / 60);

  auto* screen = world.FindObjectOfType<game::CountrySelection>();
  ASSERT_NE(screen, nullptr);
  screen->SaveButtonClicked();
  RunUntilScene("02_MainMenu", 20);
  ASSERT_EQ(world.sceneName(), "02_MainMenu") << Errors();
  world.Step(1.f / 60);
  EXPECT_EQ(game::SoundController::Instance(), sounds) << "the first controller keeps serving";
  EXPECT_EQ(world.FindObjectsOfType<game::SoundController>().size(), 1u);
  EXPECT_EQ(game::AdLoadingManager::instance, ads);
  EXPECT_LE(world.FindObjectsOfType<game::AdLoadingManager>().size(), 1u);
  EXPECT_EQ(world.settings().GetInt("CountrySelectedPanel"), 1);

  // The next start of the game routes straight to the menu.
  world.LoadSceneNow("01_Splash");
  RunUntilScene("02_MainMenu", 20);
  EXPECT_EQ(world.sceneName(), "02_MainMenu") << Errors();
  EXPECT_EQ(Errors(), "");
}

// With a device that notes what it is asked.
class ShellShippedScenesOnADeviceTest : public ShellShippedScenesTest {
 protected:
  ShellShippedScenesOnADeviceTest() : ShellShippedScenesTest({.device = &device}) {}
  FakeDevice device;
};

TEST_F(ShellShippedScenesOnADeviceTest, TheSplashStartsTheMusicAndAsksForStorageOnce) {
  ASSERT_TRUE(world.LoadSceneNow("01_Splash")) << Errors();
  world.Step(1.f / 60);
  world.Step(1.f / 60);
  game::SoundController* sounds = game::SoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  EXPECT_TRUE(game::SoundController::IsPlaying(sounds->BgSounds, 0)) << "a fresh install plays music from the start";
  RunUntilScene("03_CountrySelection", 20);
  world.Step(1.f / 60);
  EXPECT_TRUE(game::SoundController::IsPlaying(sounds->BgSounds, 0)) << "and on into the country screen";
  EXPECT_EQ(device.asked, std::vector<std::string>{game::Permissions::kWriteStorage});
}

// The splash's title lands with the random pick: a chime always, a voice line before it at times.
TEST_F(ShellShippedScenesTest, TheSplashTitleLandsWithARandomCheer) {
  ASSERT_TRUE(world.LoadSceneNow("01_Splash")) << Errors();
  game::SoundController* sounds = nullptr;
  auto chimes = [&] {
    int n = 0;
    for (auto [list, index] : {std::pair{&sounds->TaskSounds, 9}, std::pair{&sounds->OtherzSounds, 23},
                               std::pair{&sounds->OtherzSounds, 24}, std::pair{&sounds->OtherzSounds, 26}})
      n += game::SoundController::IsPlaying(*list, index);
    return n;
  };
  Frames(2);
  sounds = game::SoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(chimes(), 0) << "not before the title lands";
  Seconds(0.55f);
  EXPECT_EQ(chimes(), 1);
}

TEST_F(ShellShippedScenesTest, TheAdBoxLeavesTheLoadingScreensLogoAndBarInViewOverAPlainShade) {
  ASSERT_TRUE(world.LoadSceneNow("02_MainMenu")) << Errors();
  world.Step(1.f / 60);
  auto image = [&](const std::string& path) {
    eng::GameObject* o = world.Find(path);
    return o ? o->GetComponent<eng::UIImage>() : nullptr;
  };
  eng::UIImage* box = image("AdLoadingManager/AdCanvas/AdLoading");
  eng::UIImage* shade = image("AdLoadingManager/AdCanvas/Shade");
  eng::UIImage* backdrop = image("LoadingCanvas/Backdrop");
  eng::GameObject* caption = world.Find("LoadingCanvas/Bar/Caption");
  ASSERT_TRUE(box && shade && backdrop && caption);
  // The loading backdrop draws the logo 840 px from the top of the screen at the lowest.
  constexpr float kLogoBottom = 840;
  EXPECT_GT(box->ScreenBounds().min.y, kLogoBottom);
  EXPECT_LT(box->ScreenBounds().max.y, caption->GetComponent<eng::Text>()->ScreenBounds().min.y);
  EXPECT_NE(shade->sprite->path, backdrop->sprite->path) << "a shade of the backdrop would show its logo again";
}

// The loading screen's words are its caption; the balloon carries no count that would only say 0.
TEST_F(ShellShippedScenesTest, TheLoadingScreenSaysLoadingAndNothingElse) {
  ASSERT_TRUE(world.LoadSceneNow("02_MainMenu")) << Errors();
  world.Step(1.f / 60);
  eng::GameObject* overlay = world.Find("LoadingCanvas");
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> words;
  std::function<void(eng::GameObject*)> read = [&](eng::GameObject* o) {
    for (eng::Text* t : o->GetComponents<eng::Text>()) words.push_back(t->text);
    for (eng::Transform* child : o->transform().children()) read(child->gameObject);
  };
  read(overlay);
  EXPECT_EQ(words, std::vector<std::string>{"Loading..."});
}

// The flag list ends inside the panel, clear of its rim; scrolled to its end,
// the last flag shows whole above the fade that says the list goes on.
TEST_F(ShellShippedScenesTest, TheLastFlagShowsWholeInsideThePanel) {
  ASSERT_TRUE(world.LoadSceneNow("03_CountrySelection")) << Errors();
  world.Step(1.f / 60);
  auto bounds = [&](const std::string& path) {
    eng::GameObject* o = world.Find("Canvas/FlagPanel/" + path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<eng::Graphic>()->ScreenBounds() : eng::Bounds{};
  };
  constexpr float kRim = 40;  // the panel's frame and its dashed seam, inside its picture's edge
  eng::Bounds panel = world.Find("Canvas/FlagPanel")->GetComponent<eng::UIImage>()->ScreenBounds();
  eng::Bounds view = bounds("ScrollView");
  EXPECT_LE(view.max.y, panel.max.y - kRim);
  auto* scroll = world.Find("Canvas/FlagPanel/ScrollView")->GetComponent<eng::ScrollView>();
  eng::GameObject* last = world.Find("Canvas/FlagPanel/ScrollView/Content/Flag_15");
  ASSERT_NE(last, nullptr);
  eng::Vec3 at = last->transform().localPosition;
  scroll->Reveal({at.x, at.y});  // as far down as the list goes
  world.Step(1.f / 60);
  eng::Bounds flag = bounds("ScrollView/Content/Flag_15");
  eng::Bounds fade = bounds("Fade");
  EXPECT_GE(flag.min.y, view.min.y);
  EXPECT_LE(flag.max.y, fade.min.y) << "the last row stands clear of the fade";
}

// The carousel's records say "Cell 0" and so on; the player reads the girls' names.
TEST_F(ShellShippedScenesTest, EachGirlOfTheCarouselWearsHerName) {
  ASSERT_TRUE(world.LoadSceneNow("04_CharacterSelection")) << Errors();
  Frames(2);
  const char* names[] = {"Bella", "Maya", "Nia"};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* label = world.Find("Canvas/Carousel/Content/Entry_" + std::to_string(i) + "/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->text, names[i]);
  }
}

}  // namespace
}  // namespace shelltest
