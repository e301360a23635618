// The winner's effect choices in the shipped dress-up: each button plays what
// its picture says (how many stars, laid out centred; which stars; which
// backdrop) and the choice in play of each group glows; the stars stand clear
// of the title and under the banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/effects/EffectChoice.h"
#include "game/effects/starFxController.h"
#include "game/effects/vfxController.h"
#include "tests/game/ShippedSceneTest.h"

namespace {

class WinnerChoicesTest : public test::ShippedSceneTest {
 protected:
  void SetUp() override {
    ShippedSceneTest::SetUp();
    ASSERT_TRUE(world.LoadSceneNow("06_Dressup")) << Errors();
    Frames(1);
    vfx = world.FindObjectOfType<game::vfxController>();
    ASSERT_NE(vfx, nullptr);
    world.Find("Winner")->SetActive(true);
    world.Find("Buttons/EffectChoices")->SetActive(true);
    Frames(1);
  }
  void Tap(const std::string& choice) {
    world.Find("Buttons/EffectChoices/" + choice)->GetComponent<eng::Button>()->Click();
    Frames(1);
  }
  // The effects on show, by name.
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (eng::GameObject* o : world.FindGameObjectsWithTag("Effects"))
      if (!o->destroyed()) names.push_back(o->name);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Glowing() {
    std::vector<std::string> out;
    for (auto* choice : world.FindObjectsOfType<game::EffectChoice>())
      if (choice->Glow->activeSelf()) out.push_back(choice->gameObject()->name);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The stars the star effect on show has shown, as screen boxes.
  std::vector<eng::Bounds> StarsShown() {
    std::vector<eng::Bounds> out;
    for (eng::GameObject* o : world.FindGameObjectsWithTag("Effects"))
      if (auto* stars = o->GetComponent<game::starFxController>())
        for (const eng::ObjectRef& star : stars->starFX)
          if (star && star->activeSelf()) out.push_back(star->GetComponent<eng::UIImage>()->ScreenBounds());
    return out;
  }
  game::vfxController* vfx = nullptr;
};

TEST_F(WinnerChoicesTest, EachChoicePlaysWhatItShowsAndTheChosenOnesGlow) {
  struct Step {
    const char* tap;
    std::vector<std::string> effects;
    int stars;
    std::vector<std::string> glowing;
  };
  const Step steps[] = {
      {"Stars2", {"GlowFx", "GoldPair"}, 2, {"Backdrop1", "Gold", "Stars2"}},
      {"Rose", {"GlowFx", "RosePair"}, 2, {"Backdrop1", "Rose", "Stars2"}},
      {"Backdrop2", {"HeartsFx", "RosePair"}, 2, {"Backdrop2", "Rose", "Stars2"}},
      {"Stars1", {"HeartsFx", "RoseBurst"}, 1, {"Backdrop2", "Rose", "Stars1"}},
      {"Backdrop0", {"RoseBurst"}, 1, {"Backdrop0", "Rose", "Stars1"}},
      {"Gold", {"GoldBurst"}, 1, {"Backdrop0", "Gold", "Stars1"}},
      {"Stars3", {"GoldBurst"}, 3, {"Backdrop0", "Gold", "Stars3"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap);
    Tap(s.tap);
    EXPECT_EQ(Effects(), s.effects);
    ASSERT_TRUE(game::starFxController::myStarFxController);
    EXPECT_EQ(game::starFxController::myStarFxController->ea, s.stars);
    EXPECT_EQ(Glowing(), s.glowing);
  }
}

TEST_F(WinnerChoicesTest, TheStarsStandCentredAboveTheTitleAndUnderTheBanner) {
  constexpr float kBannerBottom = 50 * 1080 / 360.f;  // a 320 x 50 banner on a phone 360 points wide
  eng::Bounds title = world.Find("Winner")->GetComponent<eng::Text>()->ScreenBounds();
  for (const char* count : {"Stars1", "Stars2", "Stars3"}) {
    SCOPED_TRACE(count);
    Tap(count);
    Frames(150);  // every star of the sequence out
    std::vector<eng::Bounds> stars = StarsShown();
    ASSERT_EQ(stars.size(), size_t(count[5] - '0'));
    float left = 1e9f, right = -1e9f;
    for (const eng::Bounds& b : stars) {
      EXPECT_LE(b.max.y, title.min.y + 24) << "a star may touch the title's box, never its letters";
      EXPECT_GE(b.min.y, kBannerBottom);
      left = std::min(left, b.min.x);
      right = std::max(right, b.max.x);
    }
    EXPECT_NEAR((left + right) / 2, 540, 1) << "the stars stand centred";
  }
}

}  // namespace
