// The shipped scenes wired together: the first start goes splash, country
// screen, main menu, with one sound controller and one ad-loading manager.
#include "game/audio/SoundController.h"
#include "game/shell/CountrySelection.h"
#include "game/shell/MainMenuControl.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

class ShellShippedScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    eng::TypeRegistry::Instance().ResetAllStatics();
  }
  // Frames until the scene is `name`, at most `limit` seconds; the seconds it took.
  float RunUntilScene(const std::string& name, float limit) {
    float start = world.time().time;
    while (world.sceneName() != name && world.time().time - start < limit) world.Step(1.f / 60);
    return world.time().time - start;
  }
  std::string Errors() const {
    std::string out;
    for (const std::string& l : eng::Log::Lines())
      if (l.rfind("error: ", 0) == 0) out += l + "\n";
    return out;
  }
  eng::World world{test::SourceDir() + "/content"};
};

TEST_F(ShellShippedScenesTest, FirstStartGoesThroughTheCountryScreenAndLaterStartsSkipIt) {
  ASSERT_TRUE(world.LoadSceneNow("01_Splash")) << Errors();
  RunUntilScene("03_CountrySelection", 20);
  ASSERT_EQ(world.sceneName(), "03_CountrySelection") << Errors();
  game::SoundController* sounds = game::SoundController::Instance();
  ASSERT_NE(sounds, nullptr);
  ASSERT_NE(game::AdLoadingManager::instance, nullptr);
  game::AdLoadingManager* ads = game::AdLoadingManager::instance;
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

}  // namespace
}  // namespace shelltest
