// Character selection: the screen's start and start button, and the carousel
// that picks the character in play.
#include "engine/ui/Button.h"
#include "engine/ui/CarouselScrollView.h"
#include "game/ads/AdLoadingManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundController.h"
#include "game/shell/CharacterSelection.h"
#include "game/shell/Example02.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScript.h"
#include "tests/game/shell/ShellKit.h"

namespace shelltest {
namespace {

using game::GameManager;

// The shipped character screen, loaded; its first frame has not run yet.
class ShellCharacterSelectionTest : public ShellTest {
 protected:
  // Leaves the first frame to the test, so a test can still plant old values in the statics or the
  // store, or take objects away, before the screen starts.
  void SetUp() override {
    ShellTest::SetUp();
    VisitOnce("04_CharacterSelection");
    Open();
  }
  // Loads the screen afresh, with a quiet console: the carousel, the screen and the
  // sound controller whose Buttons entry 9 the carousel plays on every change.
  void Open() {
    ASSERT_TRUE(world.LoadSceneNow("04_CharacterSelection"));
    eng::Log::Clear();
    // The carousel and screen pointers are good only until the next load. A test that calls Open()
    // again must use the new ones, as the former objects go with their scene.
    carousel = world.FindObjectOfType<game::Example02>();
    screen = world.FindObjectOfType<game::CharacterSelection>();
    controller = game::SoundController::instance.get();
    ASSERT_TRUE(carousel && screen && controller);
  }

  eng::AudioSource* Click9() { return controller->Buttons[9]->GetComponent<eng::AudioSource>(); }
  // Searching backwards from position 0 can match only at the very start of a line, so this counts
  // lines with that prefix. The total runs from the last clearing of the log, so tests compare it
  // with an earlier count.
  static int Reports() {
    int n = 0;
    for (const std::string& l : eng::Log::Lines()) n += l.rfind("Current Player On Screen : ", 0) == 0;
    return n;
  }

  game::Example02* carousel = nullptr;
  game::CharacterSelection* screen = nullptr;
  game::SoundController* controller = nullptr;
};

// The first frame must replace the old choice of 2 in both the static and the store, print a
// single report, for index 0, and play the change sound.
TEST_F(ShellCharacterSelectionTest, OpensOnTheFirstCharacterWithItsPictures) {
  GameManager::Doll_Selected = 2;  // left by an earlier game
  store().SetInt("Doll_Selected", 2);
  // Read before the first frame, since that frame sets up the cells and could overwrite the names;
  // compared at the end of the test.
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i)
    names.push_back(carousel->Content->transform().GetChild(i)->gameObject->FindChild("Label")->GetComponent<eng::Text>()->text);
  Frames(1);
  EXPECT_EQ(GameManager::Doll_Selected, 0);
  EXPECT_EQ(store().GetInt("Doll_Selected"), 0);
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(CountLines("Current Player On Screen : 0"), 1);
  EXPECT_TRUE(Click9()->isPlaying());
  ASSERT_EQ(carousel->ShoppingItems.size(), 3u);
  ASSERT_EQ(carousel->ShoppingItems_Buttons.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    eng::GameObject* entry = carousel->Content->transform().GetChild(static_cast<int>(i))->gameObject;
    EXPECT_EQ(carousel->ShoppingItems[i], entry);
    EXPECT_EQ(entry->FindChild("Character")->GetComponent<eng::UIImage>()->sprite, carousel->ShoppingItems_Sprites[i]);
    EXPECT_EQ(entry->FindChild("Character")->GetComponent<eng::Button>(), carousel->ShoppingItems_Buttons[i]);
    // The carousel's own item texts stay off the cells: each keeps her name.
    EXPECT_EQ(entry->FindChild("Label")->GetComponent<eng::Text>()->text, names[i]);
  }
}

TEST_F(ShellCharacterSelectionTest, StepButtonsFollowTheCarouselAndFadeAtEitherEnd) {
  Frames(1);
  struct Step {
    const char* press;
    int index;
    bool reported;
  };
  // Each row goes on from the one before, starting at index 0. Prev at 0 and Next at 2 have
  // nowhere to go, so the index stays and there is neither a report nor a sound; the other four
  // presses move by one and give both.
  const Step steps[] = {
      {"Prev", 0, false}, {"Next", 1, true}, {"Next", 2, true}, {"Next", 2, false},
      {"Prev", 1, true},  {"Prev", 0, true}, {"Prev", 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.press) + " to " + std::to_string(s.index));
    // The sound of an earlier step may still be playing. Stopped here, it can only be heard below
    // if this press started it.
    Click9()->Stop();
    int before = Reports();
    (std::string(s.press) == "Prev" ? carousel->prevCellButton : carousel->nextCellButton)->Click();
    // No frame runs between the press and these checks, so the static, the store, the report and
    // both buttons must be up to date by the time Click() returns.
    EXPECT_EQ(carousel->scrollView->selectedIndex(), s.index);
    EXPECT_EQ(GameManager::Doll_Selected, s.index);
    EXPECT_EQ(store().GetInt("Doll_Selected"), s.index);
    EXPECT_EQ(Reports(), before + (s.reported ? 1 : 0));
    if (s.reported) { EXPECT_EQ(eng::Log::Lines().back(), "Current Player On Screen : " + std::to_string(s.index)); }
    EXPECT_EQ(Click9()->isPlaying(), s.reported);
    EXPECT_EQ(carousel->prevCellButton->interactable, s.index > 0);
    EXPECT_EQ(carousel->nextCellButton->interactable, s.index < 2);
  }
}

TEST_F(ShellCharacterSelectionTest, EntryButtonsOnlyReportTheirIndex) {
  Frames(1);
  carousel->nextCellButton->Click();  // character 1 in play
  Click9()->Stop();
  int before = Reports();
  // With character 1 in play, this order presses the two other entries first and then her own, so
  // a press that selected its entry would show in the checks after the loop.
  for (int i : {2, 0, 1}) {
    carousel->ShoppingItems_Buttons[static_cast<size_t>(i)]->Click();
    EXPECT_EQ(eng::Log::Lines().back(), "Current Button : " + std::to_string(i));
  }
  EXPECT_EQ(Reports(), before);
  EXPECT_EQ(carousel->scrollView->selectedIndex(), 1);
  EXPECT_EQ(GameManager::Doll_Selected, 1);
  EXPECT_EQ(store().GetInt("Doll_Selected"), 1);
  EXPECT_FALSE(Click9()->isPlaying());
}

TEST_F(ShellCharacterSelectionTest, StoredShowAdOfOneAsksForAnInterstitialAtStart) {
  struct Case {
    const char* name;
    int showAd;  // -100: not stored
    bool ads, expectAd;
  };
  // The store keeps what earlier rows wrote, so the row with nothing stored comes first.
  const Case cases[] = {
      {"not stored", -100, true, false}, {"0", 0, true, false},   {"1", 1, true, true},
      {"2", 2, true, false},             {"1 without the ad-loading manager", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before the load, so the value is in place when the screen's first frame reads it.
    // Only exactly 1 brings up the ad; 2 counts as no.
    if (c.showAd != -100) store().SetInt("ShowAd", c.showAd);
    Open();
    game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
    ASSERT_NE(ads, nullptr);
    if (!c.ads) {  // gone before the screen opens
      // Destroying the manager takes a frame to complete. The screen is switched off for that
      // frame so that its start does not run while the manager is still there.
      screen->gameObject()->SetActive(false);
      world.Destroy(ads->gameObject());
      Frames(1);
      ads = nullptr;
      ASSERT_EQ(game::AdLoadingManager::instance, nullptr);
      screen->gameObject()->SetActive(true);
    }
    // A marker: finding 0 after the frame shows that the choice was reset, also in the row without
    // a manager, where there is no ad canvas to look at.
    GameManager::Doll_Selected = 2;
    Frames(1);
    EXPECT_EQ(GameManager::Doll_Selected, 0);
    if (ads) { EXPECT_EQ(ads->AdCanvas_Object->activeSelf(), c.expectAd); }
    EXPECT_FALSE(screen->CanvasLoading->activeSelf());
    RunFor(3.5f);  // an interstitial's box closes before the next row
  }
}

TEST_F(ShellCharacterSelectionTest, StartButtonAsksForTheAdFirstAndKeepsTheOverlaysTarget) {
  for (bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "with the ad-loading manager" : "without it");
    Open();
    game::AdLoadingManager* ads = game::AdLoadingManager::instance.get();
    ASSERT_NE(ads, nullptr);
    // The probes note the switching on of the two canvases in one shared list, which gives their
    // order.
    ads->AdCanvas_Object->AddComponent<Probe>();
    screen->CanvasLoading->AddComponent<Probe>();
    if (!withAds) world.Destroy(ads->gameObject());
    Frames(1);
    // Cleared after the first frame, so the list holds only what the button press causes.
    gEvents.clear();
    screen->StartButtonClciked();
    std::vector<std::string> expected = {"LoadingCanvas"};
    if (withAds) expected.insert(expected.begin(), "AdCanvas");
    EXPECT_EQ(gEvents, expected);
    EXPECT_EQ(screen->CanvasLoading->GetComponent<game::LoadingScript>()->LoadNextScene, "05_Spa");
    EXPECT_EQ(GameManager::Doll_Selected, 0) << "an untouched carousel plays the first character";
  }
}

}  // namespace
}  // namespace shelltest
