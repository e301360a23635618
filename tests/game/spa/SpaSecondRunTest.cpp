// The shipped spa scene played twice in one process: after a finished
// dress-up the next character comes up, with every spot untreated again and
// the foundation in her own skin tone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "game/shell/GameManager.h"
#include "game/spa/ASMR.h"
#include "tests/game/ShippedSceneTest.h"

namespace {

using game::ASMR;
using GM = game::GameManager;

class SpaSecondRunTest : public test::ShippedSceneTest {
 protected:
  bool Active(const std::string& path) {
    eng::GameObject* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
  bool ActiveSelf(const std::string& path) {
    eng::GameObject* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
  }
  // Marks the whole treatment done, as a finished first visit leaves it.
  static void FinishTreatment() {
    for (bool* f : {&GM::Item_1_Dragged, &GM::Item_2_Dragged, &GM::Item_3_Dragged, &GM::Item_5_Dragged,
                    &GM::Item_6_Dragged, &GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3, &GM::PimpleExtract_1,
                    &GM::PimpleExtract_2, &GM::PimpleExtract_3, &GM::CreamTool_1, &GM::CreamTool_2,
                    &GM::CreamTool_3, &GM::FoamTool, &GM::FoundationBase_1, &GM::FoundationBase_2,
                    &GM::FoundationBase_3})
      *f = true;
    ASMR::PlayRubSound = true;
  }
};

const char* kFaces = "GamePlay/Character/Characters/Face_";
const char* kSpots = "GamePlay/Character/Spots/Spot_";
const char* kFoundation = "GamePlay/Character/Foundation/FoundationBase_";

TEST_F(SpaSecondRunTest, NextCharacterStartsUntreatedAfterACompletedDressUp) {
  GM::Doll_Selected = 0;
  ASSERT_TRUE(world.LoadSceneNow("05_Spa")) << Errors();
  Frames(3);
  ASSERT_NE(ASMR::instance, nullptr);
  EXPECT_TRUE(Active(std::string(kFaces) + "0"));
  ASMR* first = ASMR::instance.get();
  // The first visit: one pimple opened, then the whole treatment counted as done.
  first->SetEnableTrue_PimpleDamage1();
  FinishTreatment();

  // The dress-up's final button: the stored pick is character 0, so character 1 is next.
  GM::GameplayCompleted = true;
  world.settings().SetInt("Doll_Selected", 0);
  ASSERT_TRUE(world.LoadSceneNow("05_Spa")) << Errors();
  Frames(1);

  ASSERT_NE(ASMR::instance, nullptr);
  EXPECT_EQ(GM::Doll_Selected, 1);
  EXPECT_FALSE(GM::GameplayCompleted);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(kFaces + std::to_string(i)), i == 1) << "face " << i;
  for (bool f : {GM::Item_1_Dragged, GM::Item_2_Dragged, GM::Item_3_Dragged, GM::Item_5_Dragged, GM::Item_6_Dragged,
                 GM::Pimple_1, GM::Pimple_2, GM::Pimple_3, GM::PimpleExtract_1, GM::PimpleExtract_2,
                 GM::PimpleExtract_3, GM::CreamTool_1, GM::CreamTool_2, GM::CreamTool_3, GM::FoamTool,
                 GM::FoundationBase_1, GM::FoundationBase_2, GM::FoundationBase_3, ASMR::PlayRubSound})
    EXPECT_FALSE(f);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("spot " + std::to_string(k));
    std::string spot = kSpots + std::to_string(k);
    EXPECT_TRUE(Active(spot));
    EXPECT_TRUE(Active(spot + "/PimpleFull_" + std::to_string(k)));
    EXPECT_FALSE(Active(spot + "/PimpleDamage_" + std::to_string(k)));
    EXPECT_FALSE(Active(spot + "/PimpleExtract_" + std::to_string(k)));
    EXPECT_FALSE(Active(kFoundation + std::to_string(k)));
    EXPECT_TRUE(Active("GamePlay/Character/Circles/Circle_" + std::to_string(k)));
  }
  EXPECT_TRUE(Active("Steps/Step_1"));
  EXPECT_FALSE(Active("Steps/Step_2"));
  EXPECT_FALSE(Active("ContinueCanvas/Continue"));

  // Once her face is up, the foundation dabs under every spot take her skin tone.
  Frames(5);
  for (int k = 1; k <= 3; ++k)
    for (int tone = 0; tone < 3; ++tone)
      EXPECT_EQ(ActiveSelf(kFoundation + std::to_string(k) + "/Tone_" + std::to_string(tone)), tone == 1)
          << "spot " << k << ", tone " << tone;
  EXPECT_EQ(Errors(), "");
}

}  // namespace
