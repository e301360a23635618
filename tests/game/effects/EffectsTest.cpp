// The decorative effects: blinking, random pictures, the rising figure, the
// tumbling flare and the star burst.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Random.h"
#include "engine/run/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/GameTypes.h"
#include "game/effects/BlinkEffectSprite.h"
#include "game/effects/CatMove.h"
#include "game/effects/RadomlyGenerateSprites.h"
#include "game/effects/RotateFlareHolder.h"
#include "game/effects/starFxController.h"
#include "game/effects/vfxController.h"
#include "tests/support/TestWorld.h"

namespace {

using game::starFxController;
using game::vfxController;

// One frame at sixty frames a second. RunFor counts time in these, so half a second is 30 frames.
constexpr float kDt = 1.f / 60;

class EffectsTest : public test::WorldTest {
 protected:
  // The game types are registered before the static reset and before a test loads a scene, since
  // the scene text names components by their type names. Statics outlive a world, so without the
  // reset a test could see what an earlier one left.
  void SetUp() override {
    WorldTest::SetUp();
    game::RegisterGameTypes();
    eng::TypeRegistry::Instance().ResetAllStatics();
  }
  // Rounds to the nearest frame, because a float quotient may come out just under a whole number
  // and a plain cast would drop a frame. Callers pass a target time minus the world's own time, so
  // the rounding of one run does not add to the next.
  void RunFor(float seconds) { Frames(int(std::lround(seconds / kDt)), kDt); }
  eng::GameObject* Get(const std::string& path) { return world.Find(path); }
};

// Scene text of one star effect at (2, 3, 0) with three children. Each child's id starts with the
// object's name ("A0", "A1", "A2"), so several such objects can share a scene and each
// controller's "#" references still find its own stars.
std::string Stars(const std::string& name, int ea, float delay, bool active = true, std::string tag = "") {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         (tag.empty() ? "" : R"(, "tag": ")" + tag + "\"") + R"(, "position": [2, 3, 0],
    "components": [{"type": "starFxController", "ea": )" + std::to_string(ea) + R"(, "delay": )" +
         std::to_string(delay) + R"(, "starFX": ["#)" + name + R"(0", "#)" + name + R"(1", "#)" + name + R"(2"]}],
    "children": [{"name": "S0", "id": ")" + name + R"(0"}, {"name": "S1", "id": ")" + name + R"(1"},
                 {"name": "S2", "id": ")" + name + R"(2"}]})";
}

TEST_F(EffectsTest, StarsAppearOneDelayApartAndTheSequenceEndsOneDelayAfterTheLast) {
  ASSERT_TRUE(Load(R"({"objects": [)" + Stars("A", 3, 0.5f) + "," + Stars("B", 0, 0.5f) + "]}")) << LastError();
  auto shown = [&](const std::string& n) {
    int c = 0;
    for (int i = 0; i < 3; ++i) c += Get(n + "/S" + std::to_string(i))->activeSelf();
    return c;
  };
  auto* a = Get("A")->GetComponent<starFxController>();
  auto* b = Get("B")->GetComponent<starFxController>();
  EXPECT_EQ(starFxController::myStarFxController.get(), b) << "the one that woke last";
  // The scene text does not mark the stars inactive, so none showing after this frame is the
  // controller's doing.
  Frames(1, kDt);
  EXPECT_EQ(shown("A"), 0);
  std::vector<int> counts;
  // With a delay of 0.5 the stars come at 0.5, 1.0 and 1.5 and the end at 2.0. The samples stand
  // 0.05 s, three frames, off those marks, so a frame of rounding cannot change a count.
  for (float t : {0.45f, 0.55f, 1.05f, 1.55f}) {
    RunFor(t - world.time().time);
    counts.push_back(shown("A"));
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(a->isEnd);
  RunFor(2.05f - world.time().time);
  EXPECT_TRUE(a->isEnd);
  EXPECT_EQ(shown("A"), 3) << "the stars stay";
  EXPECT_TRUE(b->isEnd) << "ea = 0 ends after one delay";
  EXPECT_EQ(shown("B"), 0);
  // The down arrow starts both over.
  eng::KeyboardFocus::Press(eng::Key::Down);
  Frames(1, kDt);
  EXPECT_EQ(shown("A"), 0);
  EXPECT_FALSE(a->isEnd);
  Frames(1, kDt);
  EXPECT_FALSE(a->isEnd) << "a press counts in its own frame only";
}

// A scene of inactive templates and one vfxController that copies them. Copies and templates carry
// the same tag, and the tests rely on the tag search passing over the inactive templates.
class VfxTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    std::string bg = R"({"name": "Bg%", "tag": "Effects", "active": false, "position": [0, -1, 0]})";
    std::string bgs;
    // Each round fills in a fresh copy of the text, so the placeholder is still there for the
    // second name.
    for (const char* n : {"1", "2"}) bgs += "," + std::string(bg).replace(bg.find('%'), 1, n);
    // Burst sits at (2, 3) inside Holder at (5, 5), which puts it at (7, 8) in the world. The
    // first background entry is null, so index 0 means no background and index 1 means Bg1.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Holder", "position": [5, 5, 0], "children": [)" +
                     Stars("Burst", 3, 0.5f, false, "Effects") + R"(]})" + bgs + R"(,
      {"name": "Vfx", "components": [{"type": "vfxController", "starFx01Templates": ["Holder/Burst"],
        "starFx03Templates": ["Holder/Burst"], "bgFxTemplates": [null, "Bg1", "Bg2"]}]}]})"))
        << LastError();
    vfx = Get("Vfx")->GetComponent<vfxController>();
    Frames(1, kDt);
  }
  // Sorted, so that comparisons do not hang on the order in which the world finds the objects.
  std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (eng::GameObject* o : world.FindGameObjectsWithTag("Effects")) names.push_back(o->name);
    std::sort(names.begin(), names.end());
    return names;
  }
  vfxController* vfx = nullptr;
};

TEST_F(VfxTest, EachChangeReplacesTheEffectsWithCopiesAtTheirTemplatesPlaces) {
  // The scene text sets neither number, so 3 and 1 come from the component itself.
  EXPECT_EQ(vfx->currentLevel, 3);
  EXPECT_EQ(vfx->currentBgFx, 1);
  EXPECT_TRUE(Effects().empty()) << "nothing plays before the first change";
  // One call brings out both kinds of effect: the stars for the new level and the background
  // already chosen, entry 1.
  vfx->ChangedLevel(2);
  Frames(1, kDt);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Bg1", "Burst"}));
  eng::GameObject* burst = nullptr;
  for (eng::GameObject* o : world.FindGameObjectsWithTag("Effects"))
    if (o->name == "Burst") burst = o;
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), nullptr);
  // The copy has no parent yet stands at (5 + 2, 3 + 5), the template's place in the world and not
  // its local one.
  EXPECT_EQ(burst->transform().position(), (eng::Vec3{7, 8, 0}));
  // The template was written with 3; the copy takes the level passed to ChangedLevel.
  EXPECT_EQ(burst->GetComponent<starFxController>()->ea, 2);
  EXPECT_EQ(starFxController::myStarFxController.get(), burst->GetComponent<starFxController>());

  vfx->ChangedBgFx(0);
  Frames(1, kDt);
  EXPECT_EQ(Effects(), std::vector<std::string>{"Burst"}) << "no background";
  vfx->ChangedBgFx(2);
  Frames(1, kDt);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Bg2", "Burst"}));
  vfx->ChangedStarImage(5);
  Frames(1, kDt);
  EXPECT_EQ(Effects(), std::vector<std::string>{"Bg2"}) << "removed, and no star effect for picture 5";
  EXPECT_EQ(vfx->DesStarFxObjs.size(), 2u);
  EXPECT_FALSE(Get("Holder/Burst")->activeSelf()) << "templates stay as they were";
}

// One cycle is 1 s hidden and 0.25 s shown, so the sprite shows from 1.0 to 1.25 and again from
// 2.25 to 2.5. The samples at 0.5, 1.1, 1.3 and 2.1 therefore read 0, 1, 0, 0.
TEST_F(EffectsTest, BlinkHidesThenShowsAndStartsHiddenOnEachActivation) {
  ASSERT_TRUE(Load(R"({"objects": [{"name": "Lids", "components": [{"type": "SpriteRenderer"},
    {"type": "BlinkEffectSprite", "EyesOn_TimeDelay": 1, "EyesOff_TimeDelay": 0.25}]}]})"))
      << LastError();
  auto* r = Get("Lids")->GetComponent<eng::SpriteRenderer>();
  std::vector<float> alphas;
  for (float t : {0.5f, 1.1f, 1.3f, 2.1f}) {
    RunFor(t - world.time().time);
    alphas.push_back(r->color.a);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0, 1, 0, 0}));
  // 2.3 falls in the second showing. The rest of the test needs a visible sprite, hence the
  // ASSERT.
  RunFor(2.3f - world.time().time);
  ASSERT_EQ(r->color.a, 1);
  Get("Lids")->SetActive(false);
  // Had the cycle gone on, the sprite would be hidden again at 4.3, so an alpha still at 1 shows
  // that it stopped.
  RunFor(2);
  EXPECT_EQ(r->color.a, 1) << "left as the last step set it";
  Get("Lids")->SetActive(true);
  // No frame runs in between: the activation itself must hide the sprite.
  EXPECT_EQ(r->color.a, 0);
}

// The figure climbs one unit a second from -4 to 4 and then jumps back to -4, adding one to the
// number in its child text. At 7.9 s it is at 3.9, at 8.1 s at -3.9. The tolerance of 0.02 units
// is a little more than one frame's climb.
TEST_F(EffectsTest, RisingFigureWrapsEveryEightSecondsCountingAndRecolouring) {
  float unit = game::CatMove::kCanvasPixelsPerUnit;
  ASSERT_TRUE(Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cat", "position": [30, )" + std::to_string(-4 * unit) + R"(, 0],
     "components": [{"type": "Image", "size": [10, 10]}, {"type": "CatMove"}],
     "children": [{"name": "Count", "components": [{"type": "Text", "text": "7"}]}]}]}]})"))
      << LastError();
  eng::GameObject* cat = Get("Canvas/Cat");
  auto* count = Get("Canvas/Cat/Count")->GetComponent<eng::Text>();
  RunFor(7.9f);
  EXPECT_EQ(count->text, "7");
  EXPECT_NEAR(cat->transform().position().y, 3.9f * unit, unit * 0.02f);
  RunFor(0.2f);
  EXPECT_EQ(count->text, "8");
  EXPECT_NEAR(cat->transform().position().y, -3.9f * unit, unit * 0.02f) << "back at the bottom, rising again";
  EXPECT_EQ(cat->transform().position().x, 30);
  RunFor(8);
  EXPECT_EQ(count->text, "9");
  EXPECT_EQ(cat->GetComponent<eng::UIImage>()->color.a, 1);
}

TEST(RotateFlareHolder, TurnsAboutItsOwnAxesInOrder) {
  using game::RotateFlareHolder;
  // One axis at a time adds up.
  eng::Vec3 e = RotateFlareHolder::TurnedAboutOwnAxes({0, 0, 0}, {0, -60, 0});
  // The angle comes back as -60, not as 300: callers get it in the signed form.
  EXPECT_NEAR(e.y, -60, 1e-3);
  e = RotateFlareHolder::TurnedAboutOwnAxes({0, 0, 30}, {0, 0, 15});
  EXPECT_NEAR(e.z, 45, 1e-3);
  // A turn about an own axis is undone by the opposite turn about that axis.
  eng::Vec3 a = RotateFlareHolder::TurnedAboutOwnAxes({0, 90, 0}, {20, 0, 0});
  eng::Vec3 b = RotateFlareHolder::TurnedAboutOwnAxes(a, {-20, 0, 0});
  EXPECT_NEAR(b.x, 0, 1e-3);
  EXPECT_NEAR(b.y, 90, 1e-3);
  EXPECT_NEAR(b.z, 0, 1e-3);
  EXPECT_NEAR(a.x, 20, 1e-3) << "with no z angle, the own x axis is the one the x angle turns about";
}

TEST_F(EffectsTest, RandomSpriteIsOneOfTheList) {
  eng::GameObject* deco = world.CreateDetached("Deco");
  auto* r = deco->AddComponent<eng::SpriteRenderer>();
  auto* pick = deco->AddComponent<game::RadomlyGenerateSprites>();
  // The list is filled before Begin brings the detached object into the world, so the component
  // finds all three when it picks.
  for (const char* p : {"art/a.svg", "art/b.svg", "art/c.svg"})
    pick->All_sprites.push_back(std::make_shared<eng::Sprite>(eng::Sprite{p}));
  world.Begin({deco});
  Frames(1);
  ASSERT_TRUE(r->sprite);
  // Compares the shared pointers, so the sprite must be the very object from the list and not an
  // equal one.
  EXPECT_NE(std::find(pick->All_sprites.begin(), pick->All_sprites.end(), r->sprite), pick->All_sprites.end());
}

}  // namespace
