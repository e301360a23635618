// What covers the game on a phone: the small banner over the top of every
// screen, which takes the pointer there, and the keyboard while the name is typed.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"
#include "tests/game/ShippedSceneTest.h"

namespace shelltest {
namespace {

// A 320 x 50 banner on a phone 360 points wide, at the 1080 px design width.
constexpr float kBannerBottom = 50 * 1080 / 360.f;

class ShellBannerClearanceTest : public test::ShippedSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // "path: top" for each button and text of the scene's own objects whose top is under the banner.
  void Collect(eng::GameObject* o, const std::string& path, std::vector<std::string>& out) {
    const eng::Graphic* g = o->GetComponent<eng::Text>();
    if (!g && o->GetComponent<eng::Button>()) g = o->GetComponent<eng::UIImage>();
    // A shade over the whole screen that closes its panel loses nothing to the banner.
    const bool wholeScreen = g && g->ScreenBounds().max.y - g->ScreenBounds().min.y >= 1920;
    if (g && !wholeScreen && g->ScreenBounds().min.y < kBannerBottom)
      out.push_back(path + ": " + std::to_string(int(g->ScreenBounds().min.y)));
    for (eng::Transform* c : o->transform().children()) Collect(c->gameObject, path + "/" + c->gameObject->name, out);
  }
};

TEST_P(ShellBannerClearanceTest, ButtonsAndWordsStayBelowTheBanner) {
  ASSERT_TRUE(world.LoadSceneNow(GetParam())) << Errors();
  Frames(2);
  std::vector<std::string> under;
  for (eng::GameObject* root : world.roots())
    if (!root->survivesSceneLoad()) Collect(root, root->name, under);
  EXPECT_TRUE(under.empty()) << ::testing::PrintToString(under);
}

TEST_F(ShellBannerClearanceTest, TheNameFieldStaysAboveTheKeyboard) {
  ASSERT_TRUE(world.LoadSceneNow("03_CountrySelection")) << Errors();
  eng::GameObject* field = world.Find("NameField");
  ASSERT_TRUE(field);
  EXPECT_LT(field->GetComponent<eng::UIImage>()->ScreenBounds().max.y, 1920 - eng::TextField::kKeyboardHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellBannerClearanceTest,
                         ::testing::Values("02_MainMenu", "03_CountrySelection", "04_CharacterSelection", "05_Spa",
                                           "06_Dressup"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace shelltest
