// The country screen: flag buttons, the two panels, saving the profile, and
// the name field's mirror.
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"
#include "game/ads/AdLoadingManager.h"
#include "game/shell/CountrySelection.h"
#include "game/shell/Demo.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

// The shipped country screen, loaded; its first frame has not run yet.
class ShellCountryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    VisitOnce("03_CountrySelection");
  }
  // Loads the screen afresh. Its overlay notes the target it had when it was switched on.
  game::CountrySelection* Open() {
    EXPECT_TRUE(world.LoadSceneNow("03_CountrySelection"));
    auto* screen = world.FindObjectOfType<game::CountrySelection>();
    EXPECT_NE(screen, nullptr);
    selected = screen->SelectedFlag->GetComponent<eng::UIImage>();
    overlay = screen->LaodingObj->GetComponent<game::LoadingScript>();
    screen->LaodingObj->AddComponent<Probe>()->onEnable = [this] { targetWhenShown = overlay->LoadNextScene; };
    return screen;
  }
  eng::ParticleSystem* Burst(game::CountrySelection* s, int i) {
    return s->Flags[static_cast<size_t>(i)]->FindChild("Sparkle")->GetComponent<eng::ParticleSystem>();
  }
  eng::UIImage* selected = nullptr;
  game::LoadingScript* overlay = nullptr;
  std::string targetWhenShown;
};

TEST_F(ShellCountryTest, FlagTapSetsTheChoiceEverywhereAndReplaysItsBurst) {
  game::CountrySelection* screen = Open();
  Frames(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(screen->Flags[static_cast<size_t>(i)]->FindChild("Flag")->GetComponent<eng::UIImage>()->sprite,
              screen->Flags_Sprites[static_cast<size_t>(i)]);

  // Tapping 2, then 1, then 1 again once its burst is over.
  for (int i : {2, 1, 1}) {
    SCOPED_TRACE("flag " + std::to_string(i));
    EXPECT_FALSE(Burst(screen, i)->isPlaying());
    screen->Flags[static_cast<size_t>(i)]->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(game::GameManager::CurrentCountrySelected, i);
    EXPECT_EQ(selected->sprite, screen->Flags_Sprites[static_cast<size_t>(i)]);
    EXPECT_EQ(store().GetInt("CurrentCountrySelected"), i);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Burst(screen, k)->isPlaying(), k == i) << "burst " << k;
    RunFor(3);  // the burst is over
  }
  EXPECT_FALSE(screen->LaodingObj->activeSelf());
}

TEST_F(ShellCountryTest, PanelButtonsSwitchHeadingsAndTheNamePanelStaysOnceShown) {
  game::CountrySelection* screen = Open();
  Frames(1);
  auto shown = [&] {
    return std::vector<bool>{screen->Texts[0]->activeSelf(), screen->Texts[1]->activeSelf(),
                             screen->ScrollView_Flag->activeSelf(), screen->NameInputObjects->activeSelf()};
  };
  // Flag heading, name heading, flag panel, name panel.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false}));
  screen->Name_ButtonClicked();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
  screen->Country_ButtonClicked();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
  screen->Country_ButtonClicked();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(ShellCountryTest, SaveMarksTheProfileKeepsTheFlagAndAsksForTheAdAfterTheOverlay) {
  struct Case {
    const char* name;
    int storedFlag;  // -100: not stored
    bool ads;
  };
  // The store keeps what earlier rows wrote, so the fresh install comes first.
  const Case cases[] = {
      {"fresh install", -100, true},
      {"opened from the menu with flag 2", 2, true},
      {"without the ad-loading manager", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.storedFlag != -100) store().SetInt("CurrentCountrySelected", c.storedFlag);
    game::CountrySelection* screen = Open();
    game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
    ASSERT_NE(ads, nullptr);
    if (!ads->AdCanvas_Object->GetComponent<Probe>()) ads->AdCanvas_Object->AddComponent<Probe>();
    if (!c.ads) world.Destroy(ads->gameObject());
    Frames(1);
    overlay->LoadNextScene = "05_Spa";  // a target of its own before the save, to see when the save sets it
    gEvents.clear();
    screen->SaveButtonClicked();
    EXPECT_EQ(store().GetInt("CountrySelectedPanel"), 1);
    EXPECT_TRUE(store().HasKey("CurrentCountrySelected"));
    EXPECT_EQ(store().GetInt("CurrentCountrySelected"), c.storedFlag == -100 ? 0 : c.storedFlag);
    EXPECT_TRUE(screen->LaodingObj->activeSelf());
    EXPECT_EQ(overlay->LoadNextScene, "02_MainMenu");
    std::vector<std::string> expected = {"LoadingCanvas"};
    if (c.ads) expected.push_back("AdCanvas");
    EXPECT_EQ(gEvents, expected);
    if (c.ads) { EXPECT_EQ(targetWhenShown, "05_Spa") << "activated first, then given its target"; }
    RunFor(3.5f);  // the interstitial's box closes before the next row
  }
}

TEST_F(ShellCountryTest, EveryStartStoresTheBigBannerSwitch) {
  for (int run = 0; run < 2; ++run) {
    store().SetInt("ShowBigBanner", 0);
    Open();
    Frames(1);
    EXPECT_EQ(store().GetInt("ShowBigBanner"), 1) << "start " << run;
  }
}

// The name field's mirror on the shipped country screen.
class ShellDemoTest : public ShellCountryTest {
 protected:
  game::Demo* OpenDemo() {
    screen = Open();
    auto* demo = world.FindObjectOfType<game::Demo>();
    EXPECT_NE(demo, nullptr);
    field = demo->InputText.get();
    return demo;
  }
  game::CountrySelection* screen = nullptr;
  eng::TextField* field = nullptr;
};

TEST_F(ShellDemoTest, FieldEventsMirrorTheNameAndTheKeyboardIsReported) {
  game::Demo* demo = OpenDemo();
  EXPECT_EQ(game::Demo::Instance, demo);
  Frames(1);
  screen->Name_ButtonClicked();  // the name panel shows and its field takes the keyboard
  Frames(1);
  EXPECT_EQ(CountLines("Keyboad action, show = True, height = 700"), 1);
  field->OnTextTyped("Ann");
  EXPECT_EQ(demo->Mytext->text, "Ann");
  field->OnKey(eng::Key::Backspace);
  EXPECT_EQ(demo->Mytext->text, "An");
  field->OnKey(eng::Key::Return);
  EXPECT_EQ(CountLines("OnReturn action"), 1);
  EXPECT_EQ(eng::Log::Lines().back(), "Keyboad action, show = False, height = 0");
  EXPECT_EQ(demo->Mytext->text, "An");
  demo->OnEndEdit("Bea");
  EXPECT_EQ(demo->Mytext->text, "Bea");
  demo->SetTextData();
  EXPECT_EQ(field->text(), "Bea");
}

TEST_F(ShellDemoTest, KeyboardListenerGoesAwayWithTheScreen) {
  game::Demo* demo = OpenDemo();
  Frames(1);
  eng::GameObject* other = world.CreateObject("OtherField");
  auto* otherField = other->AddComponent<eng::TextField>();
  world.Destroy(demo->gameObject());
  Frames(1);
  EXPECT_EQ(game::Demo::Instance, nullptr);
  eng::Log::Clear();
  otherField->Focus();  // a field of a later screen brings up the keyboard
  for (const std::string& l : eng::Log::Lines()) EXPECT_EQ(l.find("Keyboad action"), std::string::npos) << l;
}

}  // namespace
}  // namespace shelltest
