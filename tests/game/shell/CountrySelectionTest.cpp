// The country screen: flag buttons, the two panels, saving the profile, and
// the name field's mirror.
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"
#include "game/shell/CountrySelection.h"
#include "game/shell/Demo.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

class ShellCountryTest : public ShellTest {
 protected:
  // Three flag buttons (picture on child 0, burst on child 1), the two panels
  // with their headings (flag panel showing), and a hidden overlay.
  game::CountrySelection* MakeScreen() {
    eng::GameObject* o = Detached("CountrySelection");
    auto* screen = o->AddComponent<game::CountrySelection>();
    screen->ScrollView_Flag = Detached("FlagPanel", o);
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* flag = Detached("Flag" + std::to_string(i), screen->ScrollView_Flag.get());
      flag->AddComponent<eng::Button>();
      Detached("Art", flag)->AddComponent<eng::UIImage>();
      auto* burst = Detached("Burst", flag)->AddComponent<eng::ParticleSystem>();
      burst->playOnAwake = false;
      burst->duration = 0.2f;
      burst->startLifetime = {0.2f, 0.2f};
      burst->bursts = {{0, 5}};
      screen->Flags.push_back(flag);
      screen->Flags_Sprites.push_back(MakeSprite("flag" + std::to_string(i)));
    }
    screen->SelectedFlag = Detached("SelectedFlag", o);
    selected = screen->SelectedFlag->AddComponent<eng::UIImage>();
    screen->NameInputObjects = Detached("NamePanel", o);
    screen->NameInputObjects->SetActive(false);
    screen->Texts = {Detached("FlagHeading", o), Detached("NameHeading", o)};
    screen->Texts[1]->SetActive(false);
    screen->LaodingObj = Detached("Loading", o);
    screen->LaodingObj->SetActive(false);
    screen->LaodingObj->AddComponent<Probe>()->onEnable = [this] { targetWhenShown = overlay->LoadNextScene; };
    overlay = screen->LaodingObj->AddComponent<game::LoadingScript>();
    overlay->LoadingBar = screen->LaodingObj->AddComponent<eng::UIImage>();
    overlay->LoadNextScene = "05_Spa";
    world.Begin({o});
    return screen;
  }
  eng::ParticleSystem* Burst(game::CountrySelection* s, int i) {
    return s->Flags[static_cast<size_t>(i)]->FindChild("Burst")->GetComponent<eng::ParticleSystem>();
  }
  eng::UIImage* selected = nullptr;
  game::LoadingScript* overlay = nullptr;
  std::string targetWhenShown;
};

TEST_F(ShellCountryTest, FlagTapSetsTheChoiceEverywhereAndReplaysItsBurst) {
  game::CountrySelection* screen = MakeScreen();
  Frames(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(screen->Flags[static_cast<size_t>(i)]->FindChild("Art")->GetComponent<eng::UIImage>()->sprite,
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
    RunFor(1);
  }
  EXPECT_FALSE(screen->LaodingObj->activeSelf());
}

TEST_F(ShellCountryTest, PanelButtonsSwitchHeadingsAndTheNamePanelStaysOnceShown) {
  game::CountrySelection* screen = MakeScreen();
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
    game::AdLoadingManager* ads = c.ads ? MakeAdManager() : nullptr;
    game::CountrySelection* screen = MakeScreen();
    Frames(1);
    gEvents.clear();
    screen->SaveButtonClicked();
    EXPECT_EQ(store().GetInt("CountrySelectedPanel"), 1);
    EXPECT_TRUE(store().HasKey("CurrentCountrySelected"));
    EXPECT_EQ(store().GetInt("CurrentCountrySelected"), c.storedFlag == -100 ? 0 : c.storedFlag);
    EXPECT_TRUE(screen->LaodingObj->activeSelf());
    EXPECT_EQ(overlay->LoadNextScene, "02_MainMenu");
    std::vector<std::string> expected = {"Loading"};
    if (c.ads) expected.push_back("AdLoadingManager canvas");
    EXPECT_EQ(gEvents, expected);
    if (c.ads) { EXPECT_EQ(targetWhenShown, "05_Spa") << "activated first, then given its target"; }
    world.Destroy(screen->gameObject());
    if (ads) world.Destroy(ads->gameObject());
    Frames(1);
  }
}

TEST_F(ShellCountryTest, EveryStartStoresTheBigBannerSwitch) {
  for (int run = 0; run < 2; ++run) {
    store().SetInt("ShowBigBanner", 0);
    game::CountrySelection* screen = MakeScreen();
    Frames(1);
    EXPECT_EQ(store().GetInt("ShowBigBanner"), 1) << "start " << run;
    world.Destroy(screen->gameObject());
    Frames(1);
  }
}

class ShellDemoTest : public ShellTest {
 protected:
  game::Demo* MakeDemo() {
    eng::GameObject* o = Detached("Demo");
    auto* demo = o->AddComponent<game::Demo>();
    eng::GameObject* fieldObject = Detached("NameField", o);
    field = fieldObject->AddComponent<eng::TextField>();
    field->onValueChanged.bindings.push_back({o, "OnEdit", {}});
    field->onEndEdit.bindings.push_back({o, "OnEndEdit", {}});
    field->onReturn.bindings.push_back({o, "OnReturn", {}});
    demo->InputText = field;
    demo->Mytext = Detached("Mirror", o)->AddComponent<eng::Text>();
    world.Begin({o});
    return demo;
  }
  eng::TextField* field = nullptr;
};

TEST_F(ShellDemoTest, FieldEventsMirrorTheNameAndTheKeyboardIsReported) {
  game::Demo* demo = MakeDemo();
  EXPECT_EQ(game::Demo::Instance, demo);
  Frames(1);
  field->Focus();
  EXPECT_EQ(eng::Log::Lines().back(), "Keyboad action, show = True, height = 700");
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
  game::Demo* demo = MakeDemo();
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
