// Character selection: the screen's start and start button, and the carousel
// that picks the character in play.
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselScrollView.h"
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

class ShellCharacterSelectionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The carousel plays Buttons entry 9 on every change.
    eng::GameObject* sounds = Detached("SoundController");
    controller = sounds->AddComponent<game::SoundController>();
    for (int i = 0; i < 10; ++i) {
      eng::GameObject* entry = Detached("Button sound " + std::to_string(i), sounds);
      entry->AddComponent<eng::AudioSource>()->clip = MakeClip("button" + std::to_string(i));
      controller->Buttons.push_back(entry);
    }
    world.Begin({sounds});
  }

  // The carousel with three entries, each with a label (child 0) and a picture with a button (child 1).
  game::Example02* MakeCarousel() {
    eng::GameObject* canvas = Detached("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* view = Detached("Carousel", canvas);
    auto* scroll = view->AddComponent<eng::CarouselScrollView>();
    scroll->size = {1080, 800};
    eng::GameObject* content = Detached("Content", view);
    scroll->content = content;
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* entry = Detached("Entry" + std::to_string(i), content);
      Detached("Label", entry)->AddComponent<eng::Text>();
      eng::GameObject* art = Detached("Art", entry);
      art->AddComponent<eng::UIImage>();
      art->AddComponent<eng::Button>();
    }
    eng::GameObject* o = Detached("Example02", canvas);
    auto* carousel = o->AddComponent<game::Example02>();
    carousel->Content = content;
    carousel->scrollView = scroll;
    for (int i = 0; i < 3; ++i) carousel->ShoppingItems_Sprites.push_back(MakeSprite("girl" + std::to_string(i)));
    carousel->prevCellButton = Detached("Prev", canvas)->AddComponent<eng::Button>();
    carousel->nextCellButton = Detached("Next", canvas)->AddComponent<eng::Button>();
    world.Begin({canvas});
    return carousel;
  }

  game::CharacterSelection* MakeScreen() {
    eng::GameObject* o = Detached("CharacterSelection");
    auto* screen = o->AddComponent<game::CharacterSelection>();
    screen->CanvasLoading = Detached("Loading", o);
    screen->CanvasLoading->SetActive(false);
    screen->CanvasLoading->AddComponent<Probe>();
    auto* overlay = screen->CanvasLoading->AddComponent<game::LoadingScript>();
    overlay->LoadingBar = screen->CanvasLoading->AddComponent<eng::UIImage>();
    overlay->LoadNextScene = "05_Spa";
    world.Begin({o});
    return screen;
  }

  eng::AudioSource* Click9() { return controller->Buttons[9]->GetComponent<eng::AudioSource>(); }
  static int Reports() {
    int n = 0;
    for (const std::string& l : eng::Log::Lines()) n += l.rfind("Current Player On Screen : ", 0) == 0;
    return n;
  }

  game::SoundController* controller = nullptr;
};

TEST_F(ShellCharacterSelectionTest, OpensOnTheFirstCharacterWithItsPictures) {
  GameManager::Doll_Selected = 2;  // left by an earlier game
  store().SetInt("Doll_Selected", 2);
  game::Example02* carousel = MakeCarousel();
  MakeScreen();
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
    EXPECT_EQ(entry->FindChild("Art")->GetComponent<eng::UIImage>()->sprite, carousel->ShoppingItems_Sprites[i]);
    EXPECT_EQ(entry->FindChild("Art")->GetComponent<eng::Button>(), carousel->ShoppingItems_Buttons[i]);
    EXPECT_EQ(entry->FindChild("Label")->GetComponent<eng::Text>()->text, "Cell " + std::to_string(i));
  }
}

TEST_F(ShellCharacterSelectionTest, StepButtonsFollowTheCarouselAndFadeAtEitherEnd) {
  game::Example02* carousel = MakeCarousel();
  Frames(1);
  struct Step {
    const char* press;
    int index;
    bool reported;
  };
  const Step steps[] = {
      {"Prev", 0, false}, {"Next", 1, true}, {"Next", 2, true}, {"Next", 2, false},
      {"Prev", 1, true},  {"Prev", 0, true}, {"Prev", 0, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.press) + " to " + std::to_string(s.index));
    Click9()->Stop();
    int before = Reports();
    (std::string(s.press) == "Prev" ? carousel->prevCellButton : carousel->nextCellButton)->Click();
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
  game::Example02* carousel = MakeCarousel();
  Frames(1);
  carousel->nextCellButton->Click();  // character 1 in play
  Click9()->Stop();
  int before = Reports();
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
    if (c.showAd != -100) store().SetInt("ShowAd", c.showAd);
    game::AdLoadingManager* ads = c.ads ? MakeAdManager() : nullptr;
    Frames(1);  // the manager is there before the screen opens
    GameManager::Doll_Selected = 2;
    game::CharacterSelection* screen = MakeScreen();
    Frames(1);
    EXPECT_EQ(GameManager::Doll_Selected, 0);
    if (ads) { EXPECT_EQ(ads->AdCanvas_Object->activeSelf(), c.expectAd); }
    EXPECT_FALSE(screen->CanvasLoading->activeSelf());
    world.Destroy(screen->gameObject());
    if (ads) world.Destroy(ads->gameObject());
    Frames(1);
  }
}

TEST_F(ShellCharacterSelectionTest, StartButtonAsksForTheAdFirstAndKeepsTheOverlaysTarget) {
  for (bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "with the ad-loading manager" : "without it");
    game::AdLoadingManager* ads = withAds ? MakeAdManager() : nullptr;
    game::CharacterSelection* screen = MakeScreen();
    Frames(1);
    gEvents.clear();
    screen->StartButtonClciked();
    std::vector<std::string> expected = {"Loading"};
    if (withAds) expected.insert(expected.begin(), "AdLoadingManager canvas");
    EXPECT_EQ(gEvents, expected);
    EXPECT_EQ(screen->CanvasLoading->GetComponent<game::LoadingScript>()->LoadNextScene, "05_Spa");
    EXPECT_EQ(GameManager::Doll_Selected, 0) << "an untouched carousel plays the first character";
    world.Destroy(screen->gameObject());
    if (ads) world.Destroy(ads->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace shelltest
