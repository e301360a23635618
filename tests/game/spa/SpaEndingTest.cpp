// The shipped spa scene from the first tool's send-off to the continue button:
// tools leave the tray with their hints, the last one takes the tray with it,
// the character zooms out and the continue button pops in on one line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/DesignSize.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/game/ShippedSceneTest.h"

namespace {

using game::ASMR;
using GM = game::GameManager;

constexpr float kHalfW = game::kDesignSize.x / 2, kHalfH = game::kDesignSize.y / 2;
constexpr float kPixelsPerUnit = game::kDesignSize.y / 10;  // the scene's camera shows 10 units of height
constexpr float kFaceCanvasPx = 1280;  // the face picture's height

class SpaEndingTest : public test::ShippedSceneTest {
 protected:
  void SetUp() override {
    ShippedSceneTest::SetUp();
    GM::Doll_Selected = 0;
    ASSERT_TRUE(world.LoadSceneNow("05_Spa")) << Errors();
    Seconds(4);  // the panel and its icons come in; tool 1 is ready
    ASSERT_NE(ASMR::instance, nullptr);
    c = ASMR::instance.get();
  }
  eng::GameObject* Get(const std::string& path) {
    eng::GameObject* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  static eng::Bounds Drawn(eng::GameObject* o) { return o->GetComponent<eng::SpriteRenderer>()->bounds(); }

  // Every hint that shows lies on a tool that is still there: none pulses over a slot its tool has left.
  void ExpectHintsOnlyOverTools(const std::string& when) {
    for (size_t i = 0; i < c->DragItems_Indications.size(); ++i) {
      eng::GameObject* hint = c->DragItems_Indications[i].get();
      if (!hint || !hint->activeInHierarchy()) continue;
      eng::Vec3 at = hint->transform().position();
      bool overTool = false;
      for (const eng::ObjectRef& tool : c->DragItems)
        if (tool && tool->activeInHierarchy() && Drawn(tool.get()).Contains({at.x, at.y})) overTool = true;
      EXPECT_TRUE(overTool) << when << ": hint " << i + 1 << " shows at (" << at.x << ", " << at.y
                            << ") with no tool under it";
    }
  }

  // Each task finished as its last spot would finish it, then its send-off and what follows it played out.
  void FinishTasks() {
    struct Task {
      const char* name;
      std::vector<bool*> flags;
      std::function<void()> finish;
    };
    std::vector<Task> tasks = {
        {"opening", {&GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3}, [&] { c->CheckAll_Pimple_DragItem1(); }},
        {"extraction", {&GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3},
         [&] { c->CheckAll_PimpleExtract_DragItem2(); }},
        {"cream", {&GM::CreamTool_1, &GM::CreamTool_2, &GM::CreamTool_3}, [&] { c->CheckAll_CreamItems_DragItem3(); }},
        {"soap", {}, [&] { c->SoapAnimationsCompleted(); }},
        {"foam", {&GM::FoamTool}, [&] { c->MoveOut_Item5(); }},
    };
    for (Task& t : tasks) {
      for (bool* f : t.flags) *f = true;
      t.finish();
      Seconds(1.5);
      ExpectHintsOnlyOverTools(std::string("after the ") + t.name);
    }
  }
  void FinishFoundation() {
    GM::FoundationBase_1 = GM::FoundationBase_2 = GM::FoundationBase_3 = true;
    c->CheckAll_FoundationBaseItems_DragItem6();
  }

  ASMR* c = nullptr;
};

TEST_F(SpaEndingTest, HintsLeaveWithTheirToolsAndTheLastToolTakesTheTrayAlong) {
  ExpectHintsOnlyOverTools("at the start");
  FinishTasks();
  EXPECT_TRUE(Get("Tray")->activeInHierarchy()) << "the foundation is still on the tray";
  FinishFoundation();
  Seconds(3);
  ExpectHintsOnlyOverTools("at the end");
  EXPECT_TRUE(Get("Continue")->activeInHierarchy());
  // Nothing of the tray is drawn once its last tool is gone, under the continue button or anywhere.
  for (const char* tray : {"Tray", "TrayLeaving"}) {
    eng::GameObject* o = Get(tray);
    EXPECT_TRUE(o && !o->activeInHierarchy()) << tray;
  }
}

TEST_F(SpaEndingTest, ZoomOutShrinksTheFaceToABustUnderThePanel) {
  eng::GameObject* face = Get("GamePlay/Character/Characters/Face_0");
  eng::Bounds before = Drawn(face);
  EXPECT_NEAR(before.size().y * kPixelsPerUnit, kFaceCanvasPx, 1);
  FinishTasks();
  FinishFoundation();
  Seconds(3);
  eng::Bounds after = Drawn(face);
  float scale = after.size().y / before.size().y;
  EXPECT_GT(scale, 0.6f);
  EXPECT_LT(scale, 0.8f) << "the face keeps nearly its size";
  EXPECT_NEAR(after.center().x, 0, 0.01f) << "centred";
  // The whole face canvas lies on the screen, its top under the task panel.
  float topPx = kHalfH - after.max.y * kPixelsPerUnit, bottomPx = kHalfH - after.min.y * kPixelsPerUnit;
  EXPECT_GT(topPx, 150);
  EXPECT_LT(bottomPx, 1300);
  // The robe carries the shoulders on past the canvas's cut sides and lower edge, down to the screen's foot.
  eng::GameObject* torso = Get("GamePlay/Character/Characters/Face_0/Torso");
  ASSERT_NE(torso, nullptr);
  eng::Bounds robe = Drawn(torso);
  EXPECT_LT(robe.min.x, after.min.x);
  EXPECT_GT(robe.max.x, after.max.x);
  EXPECT_LT(robe.min.y * kPixelsPerUnit, -kHalfH);
}

// The word is drawn through the renderer at every size its pop passes
// through, overshoot included, and stays on one line.
TEST_F(SpaEndingTest, ContinueWordStaysOnOneLineThroughItsPop) {
  if (plat::Fonts::Locate("display").empty()) GTEST_SKIP() << "the display font is not installed";
  eng::GameObject* button = Get("ContinueCanvas/Continue");
  auto* word = Get("ContinueCanvas/Continue/Word")->GetComponent<eng::Text>();
  eng::TweenAnimation* pop = button->GetComponent<eng::TweenAnimation>();
  ASSERT_TRUE(word && pop);
  ASSERT_EQ(pop->kind, eng::TweenAnimationKind::Scale);
  test::TempDir dir;
  plat::SdlRendererOptions o;
  o.contentDir = test::SourceDir() + "/content";
  o.designSize = game::kDesignSize;
  o.cacheDir = dir / "cache";
  auto r = plat::SdlRenderer::Create(o);
  ASSERT_TRUE(r);
  for (int step = 0; step <= 50; ++step) {
    float t = eng::Evaluate(pop->ease, step / 50.f);
    float scale = pop->from.v.x + (pop->to.v.x - pop->from.v.x) * t;
    r->BeginFrame({0, 0, 0, 1});
    word->Draw(*r, {scale, 0, 0, scale, kHalfW, kHalfH});
    r->EndFrame();
    eng::Image im;
    ASSERT_TRUE(r->Capture(im));
    int top = im.height, bottom = -1;
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x)
        if (im.pixels[(size_t(y) * im.width + x) * 3] > 60) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(bottom, top) << "scale " << scale << ": nothing drawn";
    EXPECT_LT(bottom - top, 1.5f * word->fontSize * scale) << "scale " << scale << ": the word broke";
  }
}

}  // namespace
